# Starts and stops the services the tests need; sourced by scripts/test.sh.
# PostgreSQL: a throw-away server on loopback with its data in a temporary
# folder, run as a non-root user (the postgres account when run as root). It
# speaks TLS only, with a certificate for 127.0.0.1 and localhost that an
# authority made for this run signed, and takes passwords by SCRAM-SHA-256
# only. Its connection is exported to the tests as YQ_TEST_PGHOST,
# YQ_TEST_PGPORT, YQ_TEST_PGUSER and YQ_TEST_PGPASSWORD (a superuser with a
# random password), and the authority's certificate as YQ_TEST_PGSSLROOTCERT.
# Its sockets are in its own folder and in libpq's default socket folder too,
# for the services without host: made as the PostgreSQL package makes it where
# it is missing and the run is root's, and used where the server's user may
# write it. The server's folder lies in one of the run's own: a folder directly
# in /tmp, where any user may make one, could be anyone's, so its owner would
# not tell the server's user to a log-on through its socket.

yq_pg_top=""
yq_pg_dir=""
yq_pg_runas=()

# libpq's default socket folder, as the client library was built.
yq_pg_default_sockets() {
  local header
  header="$(pg_config --includedir 2>/dev/null)/pg_config_manual.h"
  [ -r "$header" ] && sed -n 's|^#define DEFAULT_PGSOCKET_DIR *"\(/[^"]*\)".*|\1|p' "$header" | head -n 1
}

yq_pg_bindir() {
  local d
  if command -v pg_config >/dev/null && d=$(pg_config --bindir 2>/dev/null) && [ -x "$d/initdb" ]; then
    echo "$d"; return
  fi
  for d in $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r); do
    [ -x "$d/initdb" ] && { echo "$d"; return; }
  done
  return 1
}

# The run's authority and the server's certificate and key, in the folder.
yq_pg_certificates() {
  local dir=$1
  openssl req -x509 -new -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 \
    -subj "/CN=yq test authority" -keyout "$dir/ca.key" -out "$dir/ca.crt" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
    > "$dir/openssl.log" 2>&1 || return 1
  openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj "/CN=127.0.0.1" \
    -keyout "$dir/server.key" -out "$dir/server.csr" >> "$dir/openssl.log" 2>&1 || return 1
  printf '%s\n' "subjectAltName=IP:127.0.0.1,DNS:localhost" "basicConstraints=CA:FALSE" \
    "keyUsage=critical,digitalSignature" "extendedKeyUsage=serverAuth" > "$dir/server.ext"
  openssl x509 -req -in "$dir/server.csr" -CA "$dir/ca.crt" -CAkey "$dir/ca.key" -set_serial "0x$(openssl rand -hex 8)" \
    -days 2 -extfile "$dir/server.ext" -out "$dir/server.crt" >> "$dir/openssl.log" 2>&1 || return 1
  rm -f "$dir/ca.key" "$dir/server.csr" "$dir/server.ext"
  chmod 600 "$dir/server.key"
  chmod 644 "$dir/ca.crt"
}

yq_pg_start() {
  local bin port pw try sockets default
  bin=$(yq_pg_bindir) || { echo "services: PostgreSQL server programs not found" >&2; return 1; }
  yq_pg_top=$(mktemp -d /tmp/yq-pg.XXXXXX)
  chmod 755 "$yq_pg_top"
  yq_pg_dir=$yq_pg_top/server
  mkdir -m 755 "$yq_pg_dir"
  if ((EUID == 0)); then
    id postgres >/dev/null 2>&1 || { echo "services: running as root needs the postgres account" >&2; return 1; }
    chown postgres: "$yq_pg_dir"
    yq_pg_runas=(runuser -u postgres --)
  fi
  pw=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
  printf '%s\n' "$pw" > "$yq_pg_dir/pw"
  chmod 600 "$yq_pg_dir/pw"
  ((EUID == 0)) && chown postgres: "$yq_pg_dir/pw"
  "${yq_pg_runas[@]}" "$bin/initdb" -D "$yq_pg_dir/data" -U yq_admin --pwfile="$yq_pg_dir/pw" \
    -A scram-sha-256 -E UTF8 --locale=C --no-sync > "$yq_pg_dir/initdb.log" 2>&1 \
    || { cat "$yq_pg_dir/initdb.log" >&2; return 1; }
  rm -f "$yq_pg_dir/pw"
  yq_pg_certificates "$yq_pg_dir" || { echo "services: the test certificates cannot be made" >&2; cat "$yq_pg_dir/openssl.log" >&2; return 1; }
  ((EUID == 0)) && chown postgres: "$yq_pg_dir/server.key" "$yq_pg_dir/server.crt" "$yq_pg_dir/ca.crt"
  "${yq_pg_runas[@]}" sh -c "cat > '$yq_pg_dir/data/pg_hba.conf'" <<'EOF'
local   all all              scram-sha-256
hostssl all all 127.0.0.1/32 scram-sha-256
EOF
  sockets=$yq_pg_dir
  default=$(yq_pg_default_sockets)
  if [ -n "$default" ]; then
    ((EUID == 0)) && [ ! -e "$default" ] && install -d -m 2775 -o postgres -g postgres "$default"
    if "${yq_pg_runas[@]}" test -w "$default" 2>/dev/null; then
      sockets="$sockets,$default"
    else
      echo "services: the server's user may not write $default, so the server does not listen there" >&2
    fi
  fi
  for try in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 40000))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && continue
    if "${yq_pg_runas[@]}" "$bin/pg_ctl" -D "$yq_pg_dir/data" -l "$yq_pg_dir/server.log" -w -t 30 start \
         -o "-c listen_addresses=127.0.0.1 -p $port -k $sockets -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=300 -c ssl=on -c ssl_cert_file=$yq_pg_dir/server.crt -c ssl_key_file=$yq_pg_dir/server.key -c password_encryption=scram-sha-256" \
         > /dev/null; then
      export YQ_TEST_PGHOST=127.0.0.1 YQ_TEST_PGPORT=$port YQ_TEST_PGUSER=yq_admin YQ_TEST_PGPASSWORD=$pw
      export YQ_TEST_PGSSLROOTCERT=$yq_pg_dir/ca.crt
      # The server answers over checked TLS with SCRAM bound to the channel.
      PGPASSWORD=$pw PGSSLMODE=verify-full PGSSLROOTCERT=$YQ_TEST_PGSSLROOTCERT PGCHANNELBINDING=require \
        "$bin/psql" -q -h 127.0.0.1 -p "$port" -U yq_admin -d postgres -v ON_ERROR_STOP=1 -c "SELECT 1" > /dev/null \
        || { echo "services: PostgreSQL does not answer over TLS" >&2; return 1; }
      echo "services: PostgreSQL $("$bin/postgres" --version | awk '{print $3}') on 127.0.0.1:$port"
      return 0
    fi
  done
  echo "services: PostgreSQL did not start" >&2
  cat "$yq_pg_dir/server.log" >&2 2>/dev/null
  return 1
}

yq_pg_stop() {
  [ -n "$yq_pg_top" ] || return 0
  local bin
  bin=$(yq_pg_bindir) && [ -d "$yq_pg_dir/data" ] \
    && "${yq_pg_runas[@]}" "$bin/pg_ctl" -D "$yq_pg_dir/data" -m immediate -w stop > /dev/null 2>&1
  rm -rf "$yq_pg_top"
  yq_pg_top=""
  yq_pg_dir=""
  unset YQ_TEST_PGHOST YQ_TEST_PGPORT YQ_TEST_PGUSER YQ_TEST_PGPASSWORD YQ_TEST_PGSSLROOTCERT
}

yq_services_start() { yq_pg_start; }
yq_services_stop() { yq_pg_stop; }
