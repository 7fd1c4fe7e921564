// The rule sets of the seven kinds of crash test and the two test configuration rules.
#pragma once

#include <ostream>

namespace yq {
class CVehicleTest;
}

namespace hostrel {

// Each rule set checks the test, vehicle and barrier records of one kind of
// test; its lines go under its title ("Verify -- 214 Test: " ...) into the
// stream. True when it wrote nothing. A missing vehicle one or two is a
// finding; the test must hold its test record (the accessors throw
// std::logic_error "Invalid Vehicle Test" otherwise).
bool Verify208SledTest(const yq::CVehicleTest& test, std::ostream& out);
bool Verify208BarrierTest(const yq::CVehicleTest& test, std::ostream& out);
bool Verify214Test(const yq::CVehicleTest& test, std::ostream& out);
bool Verify301Test(const yq::CVehicleTest& test, std::ostream& out);
bool VerifyNcapFrontalTest(const yq::CVehicleTest& test, std::ostream& out);
// The pole rules for the configuration VTP, otherwise the moving-barrier rules.
bool VerifyLateralNcapTest(const yq::CVehicleTest& test, std::ostream& out);
bool VerifyLateralPoleTest(const yq::CVehicleTest& test, std::ostream& out);

// The configuration against the presence of a barrier record and of vehicle
// records; lines without a title of their own.
void VerifyBarrierPresence(const yq::CVehicleTest& test, std::ostream& out);
void VerifyVehiclePresence(const yq::CVehicleTest& test, std::ostream& out);

} // namespace hostrel
