// Writes the seed corpus of TrackingAccountFuzz: account files as an installation keeps them, and odd ones.
#include "FuzzSeeds.h"

#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace std::string_literals;
    return yq::fuzz::WriteSeeds(argc, argv, {
        "; the tracking account\nuser = tracker\npassword = Secret=pw1\nservice = SHARED\n",
        "USER=tracker\r\nPassword =\tpw \r\n",
        "user = a\nuser = b\npassword\npassword: x\n= \n==\n",
        "service = S\0T\nuser = \xE9t\xE9\npassword = p q"s,
    });
}
