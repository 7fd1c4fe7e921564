// Writes the seed corpus of ScriptFuzz: scripts as the demo and the installed-program tests write them, and damaged ones.
#include "FuzzSeeds.h"

#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace std::string_literals;
    return yq::fuzz::WriteSeeds(argc, argv, {
        // The demo's Quorlex run.
        "message 1\ndialog 3009\nset 1107 <&0\npress 1\ndialog 3010\nset 1114 101\npress 1\n"
        "click 59648 2022 ALDERA SERENO > LEFT FRONT SEAT > HEAD CG > G'S X - LOCAL\n"
        "picture /tmp/demo/quorlex.png\nexit\nexpect nothing\n",
        "# log on\r\n\r\ndialog 900\r\n  set 1001 <&3\r\nset 1002 Vehicle Test \r\npress 1\r\nmessage 6\r\n"
        "timeout 5\r\nwait 250\r\npicture main window.png\r\nexit\r\n",
        "timeout 1\ndialog 142\npress 1\ndialog 134\nset 1007 demo\nset 1008 <&0\npress 1\nmessage 1\n",
        "dialog 900 901\n",
        "dialog 900\nset 1001 ${PASSWORD}\nset 1002 <&1\nexpect all\n",
        "dialog 900\nmessage 1\nset 3 x\n",
        "click 59648\n",
        "wait -1\ntimeout 99999999999\n",
        "dialog\t7\nset\t1\t\0x\n"s,
    });
}
