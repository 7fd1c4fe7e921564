# Starts and stops the services the tests need; sourced by scripts/test.sh.
# Services appear here as the tests come to need them.
yq_services_start() { :; }
yq_services_stop() { :; }
