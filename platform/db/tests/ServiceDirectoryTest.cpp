// The services file: services of both back ends, which definition wins, how a PostgreSQL service is
// reached, and malformed entries.
#include "TestDatabase.h"

#include "platform/base/tests/Environment.h"
#include "platform/base/tests/TempDir.h"
#include "platform/db/Admin.h"
#include "platform/db/DbError.h"
#include "platform/db/ServiceDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace platform::db;
using testing::HasSubstr;
using testing::StartsWith;
namespace fs = std::filesystem;

// The name of the folder's owner as the system tells it; empty where there is no folder.
std::string OwnerOf(const fs::path& folder)
{
    // stat follows links, so for a link to a folder this gives the owner of the target. A file or
    // a missing path yields the empty name, which the callers below use as the sign that there is
    // no folder.
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return {};
    // The entry lies in storage that a later getpwuid or getpwnam may overwrite, so the name is
    // copied into the returned string at once. A user id without an entry gives the empty name,
    // just as a missing folder does.
    const passwd* owner = ::getpwuid(status.st_uid);
    return owner ? owner->pw_name : "";
}

// A new folder in the parent with exactly the mode given.
fs::path Folder(const fs::path& parent, const char* name, fs::perms mode)
{
    // The parent must exist already, since create_directory makes one level only.
    fs::create_directory(parent / name);
    // The mode given to a new folder is cut by the process's umask. Setting it afterwards replaces
    // all bits, the sticky one included, so that a mode such as 0777 arrives whole and the rows
    // built on it test what they say.
    fs::permissions(parent / name, mode);
    return parent / name;
}

// The two texts are added to one directory, so this covers the reading of one text as well as the
// merging of two. Line ends, letter case and spacing vary on purpose.
TEST(ServiceDirectory, ReadsServicesOfBothBackEnds)
{
    CServiceDirectory d;
    // The text switches from CRLF to LF line ends half way, and its default names a group that is
    // defined further down. The folder passed beside it is the base for relative paths; the last
    // argument is the name under which refusals cite the text.
    d.AddText("; services\r\ndefault = shared\r\n\r\n[Local]\r\nbackend = sqlite\r\nlocation = db/here\r\n"
              "[SHARED]\nBackend = PostgreSQL\nhost = db.example.org\nport = 5432\ndbname = crash tests\n"
              "sslrootcert = certs/ca.pem\n",
              "/etc/yq", "first");
    // This text is complete and valid for both groups, so SHARED keeps its PostgreSQL definition
    // only because the earlier text came first. OTHER is new and is taken up.
    d.AddText("[shared]\nbackend = sqlite\nlocation = /elsewhere\n[OTHER]\nbackend = sqlite\nlocation = /o\n",
              "/home/u", "second");

    // Service names are kept in capitals: the default was written as "shared", and the searches
    // below find the groups in other spellings too.
    EXPECT_EQ(d.GetDefaultServiceName(), "SHARED");
    const std::optional<CService> local = d.Find("local");
    ASSERT_TRUE(local);
    EXPECT_EQ(local->backend, Backend::Sqlite);
    // The relative location db/here is joined to /etc/yq, the folder given with the text, not to
    // the working directory.
    EXPECT_EQ(local->location, "/etc/yq/db/here");

    const std::optional<CService> shared = d.Find("Shared");
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->backend, Backend::Postgres) << "the first definition wins";
    // The parameters keep the order of the file and leave backend out. The matcher therefore fixes
    // order and number as well as values: the space within "crash tests" survives, and the
    // relative sslrootcert is taken from the services file's folder as a location is.
    EXPECT_THAT(shared->parameters, testing::ElementsAre(std::pair<std::string, std::string>("host", "db.example.org"),
                                                         std::pair<std::string, std::string>("port", "5432"),
                                                         std::pair<std::string, std::string>("dbname", "crash tests"),
                                                         std::pair<std::string, std::string>("sslrootcert", "/etc/yq/certs/ca.pem")));
    EXPECT_TRUE(d.Find("OTHER"));
    EXPECT_FALSE(d.Find("NONE"));
}

// A server reached over TCP, loopback included, is spoken to only over TLS with SCRAM bound to the channel,
// unless the file says otherwise: its certificate is checked against its name wherever it is elsewhere,
// and on loopback when the file names the authority; only texts that are loopback addresses count as
// such. A group of socket folders gets libpq's TLS defaults and the check of the server's user. Host,
// sslmode and channel_binding are always given, so that libpq never takes them from the environment.
TEST(ServiceDirectory, ServersOverTcpAreReachedOnlyOverTlsWithScramBoundToIt)
{
    using CParameters = std::vector<std::pair<std::string, std::string>>;
    // The lists are compared as sequences, so sslmode has to stand before channel_binding in each
    // of them, in the order in which GetConnectionParameters adds them.
    const CParameters checked{{"sslmode", "verify-full"}, {"channel_binding", "require"}};
    const CParameters tls{{"sslmode", "require"}, {"channel_binding", "require"}};
    const CParameters plain{{"sslmode", "prefer"}, {"channel_binding", "prefer"}};
    // This is either a socket folder or "localhost", as the last expectation of the test demands.
    // The rows without a host expect the value to be added as an explicit host.
    const std::string socket = CService::DefaultHost();
    const platform::test::STempDir work("yq-sockets");
    // Mode 0755 and made by this process: nobody but the owner can place a socket here, so the
    // owner's name can serve as requirepeer.
    const std::string own = Folder(work.path, "own", fs::perms::owner_all | fs::perms::group_read |
                                                         fs::perms::group_exec | fs::perms::others_read |
                                                         fs::perms::others_exec).string();
    // It has another mode than the first folder but the same owner, so a group that lists both
    // still has a single requirepeer.
    const std::string other = Folder(work.path, "other", fs::perms::owner_all).string();
    const std::pair<std::string, std::string> mine{"requirepeer", OwnerOf(own)};
    // The name is empty where the default socket folder does not exist. The loop below recognises
    // that empty value and then expects an exception instead of a list.
    const std::pair<std::string, std::string> defaultOwner{"requirepeer", OwnerOf(socket)};
    const struct {
        const char* name;
        std::string keys;
        CParameters added;
    } cases[] = {
        {"host name", "host = db.example.org\n", checked},
        {"address", "host = 192.0.2.7\n", checked},
        {"loopback address", "host = 127.0.0.1\n", tls},
        {"other loopback address", "host = 127.1.2.3\n", tls},
        {"address that only starts like loopback", "host = 127.0.0.1.example.org\n", checked},
        {"loopback address out of range", "host = 127.0.0.256\n", checked},
        {"loopback address with a leading zero", "host = 127.0.0.08\n", checked},
        {"localhost", "host = localhost\n", tls},
        {"IPv6 loopback", "host = ::1\n", tls},
        {"IPv6 loopback written out", "host = 0:0:0:0:0:0:0:1\n", tls},
        {"loopback with its authority", "host = 127.0.0.1\nsslrootcert = ca.pem\n", checked},
        {"socket folder", "host = " + own + "\n", {plain[0], plain[1], mine}},
        {"several socket folders", "host = " + own + "," + other + "\n", {plain[0], plain[1], mine}},
        {"a socket folder reached at an address", "host = /run/postgresql\nhostaddr = 127.0.0.1\n", tls},
        {"an abstract name with its server's user", "host = @pg\nrequirepeer = postgres\n", plain},
        {"no host: the socket", "dbname = x\n", {{"host", socket}, plain[0], plain[1], defaultOwner}},
        {"an address alone", "hostaddr = 192.0.2.7\n", checked},
        {"a loopback address alone", "hostaddr = 127.0.0.1\n", tls},
        {"one of several hosts elsewhere", "host = localhost,db.example.org\n", checked},
        {"a name checked, an address connected", "host = db.example.org\nhostaddr = 127.0.0.1\n", checked},
        {"loopback name, address elsewhere", "host = localhost\nhostaddr = 192.0.2.7\n", checked},
        {"mode given", "host = db.example.org\nsslmode = verify-ca\n", {{"channel_binding", "require"}}},
        {"mode given on loopback", "host = localhost\nsslmode = prefer\n", {{"channel_binding", "require"}}},
        {"binding given on loopback", "host = localhost\nchannel_binding = prefer\n", {{"sslmode", "require"}}},
        {"both given", "host = db.example.org\nsslmode = require\nchannel_binding = prefer\n", {}},
        {"both given on this machine", "host = localhost\nsslmode = disable\nchannel_binding = disable\n", {}},
        {"empty values are none", "host = db.example.org\nsslmode =\nchannel_binding =\n", checked},
        {"an empty host is none", "host =\n", {{"host", socket}, plain[0], plain[1], defaultOwner}},
    };
    // Each row gets a directory of its own, because a second definition of PG in the same one
    // would lose to the first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CServiceDirectory d;
        d.AddText("[PG]\nbackend = postgresql\n" + c.keys, "/etc/yq", "test");
        // The result is used unchecked, so a row of this table must be a group that is accepted
        // when it is read. Groups refused at that point belong in RefusedGroups.
        const CService service = *d.Find("PG");
        // The expected list starts with the group's own parameters and the defaults come after
        // them. For "mode given on loopback" that makes host = localhost, sslmode = prefer, then
        // channel_binding = require: a key that the group gives is neither repeated nor replaced.
        CParameters expected = service.parameters;
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        // Where libpq's socket folder is missing, nothing tells the server's user.
        if (std::find(expected.begin(), expected.end(), std::pair<std::string, std::string>("requirepeer", "")) !=
            expected.end())
            EXPECT_THROW(service.GetConnectionParameters(), CDbError);
        else
            EXPECT_EQ(service.GetConnectionParameters(), expected);
    }
    // Where libpq has a socket folder, as on Linux, a service without host is reached through it.
    EXPECT_TRUE(socket == "localhost" || socket.front() == '/') << socket;
}

// Over a Unix socket libpq checks the server's operating-system user before it sends anything: the
// group's own requirepeer, else the owner of the socket folder, which alone (with the members of its
// group) can make a socket there. Where any user could have made the socket folder, or put another in
// its place (it, or a folder above it, may be written by others, unless that is a sticky folder of
// root holding a folder of root or of the running user), the group must name the user.
TEST(ServiceDirectory, ASocketLogonChecksTheServersUser)
{
    const platform::test::STempDir work("yq-sockets");
    // This is 0755: others may enter and list the folder, but only its owner may make or replace
    // an entry in it.
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    const std::string own = Folder(work.path, "own", open).string();
    // Write permission for the group is accepted on the socket folder itself, but not on a folder
    // above it. This one plays both parts: as the host of its own row, and as the parent of
    // inGroup.
    const std::string group = Folder(work.path, "group", open | fs::perms::group_write).string();
    // Mode 1777, as a system's temporary folder has it: any user may make an entry, but the sticky
    // bit keeps users from removing or renaming those of others.
    const std::string shared = Folder(work.path, "shared", fs::perms::all | fs::perms::sticky_bit).string();
    // Without the sticky bit any user may also rename or remove what lies here, so whatever is
    // below can be exchanged, whoever owns it.
    const std::string everyones = Folder(work.path, "everyones", fs::perms::all).string();
    // The folder's own mode is 0755 and would pass. Its rows turn on the parent alone.
    const std::string inEveryones = Folder(everyones, "pg", open).string();
    const std::string inGroup = Folder(group, "pg", open).string();
    // This path is never made. A missing folder is no fault of the group: the group is accepted
    // when read, and the log-on is what fails.
    const std::string missing = (work.path / "missing").string();
    // The two links are mirror images. This one lies where others may replace it but leads to a
    // folder that passes; the next one lies in a folder that passes but leads to one whose parent
    // others may write. Both are refused, so the way to the link counts as well as the way to its
    // target.
    fs::create_directory_symlink(own, fs::path(everyones) / "link");
    fs::create_directory_symlink(inEveryones, fs::path(own) / "link");
    const std::string me = OwnerOf(own);
    const std::string add = "; add \"requirepeer = NAME\" to the group, NAME being the operating-system user that "
                            "the server runs as";
    const std::string refused = "Services file test line 1: service PG: ";
    // A row has one of three outcomes. With a peer, the group is accepted and asks for that user.
    // Without one, the refusal is given either when the file is read, beginning with "Services
    // file", or by the log-on, beginning with "ORA-12560".
    struct SCase {
        std::string name;
        std::string keys;
        std::string peer;    // the server's user that the log-on asks for
        std::string refused; // why the group is refused, or the log-on
    };
    // The list is not const because rows that need root are appended below. Some refusals here are
    // only the beginning of the full text, which the comparison by prefix in the loop allows.
    std::vector<SCase> cases = {
        {"a folder only its owner may write", "host = " + own + "\n", me, ""},
        {"a folder its group may write too", "host = " + group + "\n", me, ""},
        {"the group's own user", "host = " + shared + "\nrequirepeer = postgres\n", "postgres", ""},
        {"the group's own user in a folder that others may write", "host = " + inEveryones + "\nrequirepeer = postgres\n",
         "postgres", ""},
        {"an abstract name", "host = @yq-pg\n", "",
         refused + "the socket @yq-pg is an abstract name, which any user of this machine may take before the server "
                   "does" + add},
        {"a folder that others may write", "host = " + shared + "\n", "",
         refused + "the socket folder " + shared +
             " may be written by any user of this machine, who could answer there in the server's place" + add},
        {"a folder in a folder that others may write", "host = " + inEveryones + "\n", "",
         refused + "the socket folder " + inEveryones + " lies in " + everyones +
             ", which users other than its owner may write, so another user could have made it or put another in "
             "its place" + add},
        {"a folder in a folder that its group may write", "host = " + inGroup + "\n", "",
         refused + "the socket folder " + inGroup + " lies in " + group +
             ", which users other than its owner may write"},
        {"a link that others may replace, to a folder of the owner", "host = " + everyones + "/link\n", "",
         refused + "the socket folder " + everyones + "/link lies in " + everyones +
             ", which users other than its owner may write, so another user could have made it or put another in "
             "its place" + add},
        {"a link to a folder in a folder that others may write", "host = " + own + "/link\n", "",
         refused + "the socket folder " + own + "/link lies in " + everyones + ", which users other than its owner"},
        {"one of several folders", "host = " + own + "," + shared + "\n", "",
         refused + "the socket folder " + shared + " may be written by any user"},
        {"a folder that is not there", "host = " + missing + "\n", "",
         "ORA-12560: database service PG cannot be reached: the socket folder " + missing + " is not there"},
    };
    // Giving a folder to another user takes root's rights. Running as root also makes the shared
    // folder above one that root owns, which the rows on a sticky folder of root depend on.
    if (::geteuid() == 0) {
        // The entry stays in storage that a later getpw call may overwrite. It is used within this
        // block only, before a services text is read or OwnerOf is called again.
        const passwd* nobody = ::getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        // This makes a folder as root, sets its mode, and then hands it over to nobody. It returns
        // the path as text so that calls can be nested and put into rows.
        const auto nobodys = [&](const std::string& parent, const char* name) {
            const fs::path folder = Folder(parent, name, open);
            // The lambda returns a string, and a fatal assertion returns without a value, so this
            // has to be an expectation.
            EXPECT_EQ(::chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
            return folder.string();
        };
        // This folder passes on its own. It is refused only beside one of another owner, since a
        // log-on can ask for just one requirepeer.
        const std::string other = nobodys(work.path, "nobodys");
        const std::string madeInShared = nobodys(shared, "pgsock");
        // The inner call runs first, so nobody owns both shared/made and shared/made/pgsock. The
        // refusal names shared/made, the entry that lies directly in the sticky folder, and not
        // the socket folder below it.
        const std::string below = nobodys(nobodys(shared, "made"), "pgsock");
        // This folder belongs to root, because the process runs as root here. In a sticky folder
        // of root that is enough to be accepted.
        const std::string roots = Folder(shared, "roots", open).string();
        // The owner is nobody, as in the refused rows, but the parent is root's folder with mode
        // 0755. No other user could have made this one there, so it is accepted and nobody becomes
        // the expected peer.
        const std::string nobodysInRoots = nobodys(roots, "pgsock");
        const fs::path hisLink = fs::path(shared) / "hislink";
        fs::create_directory_symlink(other, hisLink);
        // lchown changes the link itself. chown would follow it to the target, which nobody owns
        // already, and leave the link with root, so the row would no longer show a link made by
        // another user.
        ASSERT_EQ(::lchown(hisLink.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        // This is the counterpart to the link above: same sticky folder, but the link belongs to
        // root. The pair shows that the owner of the link decides.
        fs::create_directory_symlink(own, fs::path(shared) / "mylink");
        // The refusal lists the owners in the order of the hosts, so swapping the folders in the
        // key would swap the names in the parentheses too.
        cases.push_back({"folders of two users", "host = " + own + "," + other + "\n", "",
                         refused + "the socket folders " + own + " and " + other + " belong to different users (" +
                             me + ", nobody)" + add});
        cases.push_back({"a folder that another user made in a sticky folder of root", "host = " + madeInShared + "\n",
                         "",
                         refused + "the socket folder " + madeInShared + " belongs to the user nobody and lies in " +
                             shared + ", where any user may make a folder, so another user could have made it" + add});
        cases.push_back({"a folder in one that another user made in a sticky folder of root", "host = " + below + "\n",
                         "",
                         refused + "the socket folder " + below + " lies in " + shared +
                             "/made, which belongs to the user nobody and lies in " + shared +
                             ", where any user may make a folder, so another user could have made it" + add});
        // The refusal names the link twice: first as the socket folder that the group gives, then
        // as the link on the way that belongs to nobody. With a link higher up in the path the two
        // would differ.
        cases.push_back({"a link that another user made in a sticky folder of root, to his folder",
                         "host = " + hisLink.string() + "\n", "",
                         refused + "the socket folder " + hisLink.string() + " is reached through the link " +
                             hisLink.string() + ", which belongs to the user nobody and lies in " + shared +
                             ", where any user may make a folder, so another user could have made it" + add});
        cases.push_back({"a link of root in a sticky folder of root, to a folder of the owner",
                         "host = " + shared + "/mylink\n", me, ""});
        // This differs from the refused folder "pgsock" in the same place only in its owner, which
        // shows that the sticky folder alone is no ground for a refusal.
        cases.push_back({"a folder of root in a sticky folder of root", "host = " + roots + "\n", "root", ""});
        cases.push_back({"another user's folder in that folder of root", "host = " + nobodysInRoots + "\n", "nobody", ""});
    }
    // The loop has three ways through: a group refused on reading ends at the first continue, one
    // whose log-on must fail ends at the second, and the rest reach the comparison of requirepeer.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CServiceDirectory d;
        d.AddText("[PG]\nbackend = postgresql\n" + c.keys, "/etc/yq", "test");
        const std::optional<CService> service = d.Find("PG");
        if (!service) {
            // Comparing by prefix lets a row leave out the end of a long refusal.
            EXPECT_THAT(d.Refusal("PG"), StartsWith(c.refused));
            // Every text starts with the empty string, so the line above would pass for a row that
            // expects no refusal. This expectation catches that case and prints the refusal that
            // came.
            EXPECT_FALSE(c.refused.empty()) << d.Refusal("PG");
            continue;
        }
        EXPECT_EQ(d.Refusal("PG"), "");
        // A group that was accepted but has no expected peer must fail at the log-on. Of the rows
        // above, that is meant for the folder that is not there.
        if (c.peer.empty()) {
            CConnection connection;
            const CLogonResult logon = connection.Logon("scott", "Tiger-pw1", "PG", d);
            EXPECT_EQ(logon.GetCode(), kServiceUnreachable);
            // Here the whole message is compared, unlike the refusals on reading, so a row of this
            // kind must give the full text.
            EXPECT_EQ(logon.GetMessage(), c.refused);
            continue;
        }
        // The name stays empty when no requirepeer is among the parameters, which then fails
        // against the row's peer. A log-on that lost the check of the server's user is thus
        // noticed without a server running.
        std::string peer;
        for (const auto& [key, value] : service->GetConnectionParameters())
            if (key == "requirepeer")
                peer = value;
        EXPECT_EQ(peer, c.peer);
    }
    // The skip comes after the loop, so the rows that need no root have been checked by now. A
    // failure among them still counts, since a failed test is not reported as skipped.
    if (::geteuid() != 0)
        GTEST_SKIP() << "the folders of another user (nobody) are made by root alone: their rows were not run";
}

TEST(ServiceDirectory, TheEmbeddedDefaultNeedsNoFile)
{
    ::setenv("XDG_DATA_HOME", "/data", 1);
    // The variable is set before the directory is made, and no text is added to it: LOCAL, both as
    // the default and as a service, comes from the directory itself.
    const CServiceDirectory d;
    EXPECT_EQ(d.GetDefaultServiceName(), "LOCAL");
    const std::optional<CService> local = d.Find("LOCAL");
    ASSERT_TRUE(local);
    EXPECT_EQ(local->backend, Backend::Sqlite);
    EXPECT_EQ(local->location, "/data/ZORVA Vazuderizuzuroz/database");
}

// A group A of each kind that is refused when the file is read, with its refusal; the group starts on
// line 4 of the file, below a group of three lines.
struct SRefusedGroup {
    // The text is the whole group with its name line, and it must end with a line break, because
    // the test puts the next group directly behind it.
    std::string text;
    // This is compared as a whole, so it includes the name of the file and the line number.
    std::string refusal;
};

std::vector<SRefusedGroup> RefusedGroups()
{
    const std::string at = "Services file services.ini line ";
    const std::string add = "; add \"requirepeer = NAME\" to the group, NAME being the operating-system user that "
                            "the server runs as";
    // It begins with the closing parenthesis because each row opens one before its list of TCP
    // hosts.
    const std::string mixed = "): a log-on that fails on a socket never tries the TCP hosts; give the socket and the "
                              "TCP hosts groups of their own";
    return {
        {"[A]\nbackend = oracle\n", at + "5: service A: backend is sqlite or postgresql, not \"oracle\""},
        {"[A]\nbackend = postgresql\npassword = secret\n",
         at + "6: service A: user names and passwords do not belong in the services file"},
        {"[A]\nbackend = postgresql\nuser = scott\n",
         at + "6: service A: user names and passwords do not belong in the services file"},
        {"[A]\nbackend = postgresql\nport = 5432x\n", at + "6: service A: port is a number"},
        {"[A]\nbackend = postgresql\nsslmode = off\nfoo = 1\n", at + "7: service A: unknown key \"foo\""},
        {"[A]\nbackend = postgresql\ngate_user = yq_gate\n", at + "6: service A: unknown key \"gate_user\""},
        {"[A]\nbackend = postgresql\nsslmode = verify-full\nsslmode = disable\n",
         at + "7: service A: sslmode is given twice"},
        {"[A]\nbackend = postgresql\nsslrootcert =\n", at + "6: service A: sslrootcert is empty"},
        {"[A]\nlocation\nbackend = sqlite\n", at + "5: service A: expected \"key = value\""},
        {"[A\nbackend = sqlite\nlocation = /a\n", at + "4: service A: a group name ends with ']'"},
        {"[A]\nbackend = sqlite\nlocation = /a\n[a]\nbackend = sqlite\nlocation = /b\n",
         at + "7: service A is defined twice, here and on line 4"},
        {"[A]\nlocation = /a\n", at + "4: service A has no backend"},
        {"[A]\nbackend = sqlite\n", at + "4: service A has no location"},
        {"[A]\nbackend = postgresql\nhost = 127.0.0.1\nsslmode = disable\n",
         at + "4: service A sets sslmode = disable, but channel_binding = require (the default over TCP) needs TLS, "
              "so it can never log on; to go without TLS, set channel_binding = disable as well"},
        {"[A]\nbackend = postgresql\nhostaddr = 192.0.2.7\nsslmode = disable\nchannel_binding = require\n",
         at + "4: service A sets sslmode = disable, but channel_binding = require needs TLS, so it can never log on; "
              "to go without TLS, set channel_binding = disable as well"},
        {"[A]\nbackend = postgresql\nhost = /run/postgresql\nrequirepeer = postgres\nchannel_binding = require\n",
         at + "4: service A reaches its server through Unix sockets, over which TLS does not run, but "
              "channel_binding = require needs TLS, so it can never log on; leave channel_binding out of the group"},
        {"[A]\nbackend = postgresql\nhost = /run/postgresql,127.0.0.1\n",
         at + "4: service A mixes Unix sockets (/run/postgresql) and TCP hosts (127.0.0.1" + mixed},
        {"[A]\nbackend = postgresql\nhost = db.example.org,@pg,/srv/pg\nrequirepeer = postgres\n",
         at + "4: service A mixes Unix sockets (@pg,/srv/pg) and TCP hosts (db.example.org" + mixed},
        {"[A]\nbackend = postgresql\nhost = /srv/pg,db.example.org\nhostaddr = ,192.0.2.7\n",
         at + "4: service A mixes Unix sockets (/srv/pg) and TCP hosts (192.0.2.7" + mixed},
        {"[A]\nbackend = postgresql\nhost = db.example.org,\nhostaddr = 192.0.2.7,\n",
         at + "4: service A mixes Unix sockets (" + CService::DefaultHost() + ") and TCP hosts (192.0.2.7" + mixed},
        {"[A]\nbackend = postgresql\nhost = @pg\n",
         at + "4: service A: the socket @pg is an abstract name, which any user of this machine may take before the "
              "server does" + add},
        {"[A]\nbackend = postgresql\nhost = /tmp\n",
         at + "4: service A: the socket folder /tmp may be written by any user of this machine, who could answer "
              "there in the server's place" + add},
    };
}

// A fault of a group refuses that group alone: the file's other groups, before and after it, are served,
// and the refusal names the file, the line and the group.
TEST(ServiceDirectory, AFaultyGroupIsRefusedAloneNamingItsLine)
{
    for (const SRefusedGroup& c : RefusedGroups()) {
        SCOPED_TRACE(c.text);
        CServiceDirectory d;
        d.AddText("[GOOD1]\nbackend = sqlite\nlocation = /g1\n" + c.text + "[GOOD2]\nbackend = sqlite\nlocation = g2\n",
                  "/srv", "services.ini");
        // The service is looked up as "A" and its refusal as "a", so both searches have to
        // disregard case.
        EXPECT_FALSE(d.Find("A"));
        EXPECT_EQ(d.Refusal("a"), c.refusal);
        // These two are fatal because the results are dereferenced right below.
        ASSERT_TRUE(d.Find("GOOD1"));
        ASSERT_TRUE(d.Find("GOOD2"));
        EXPECT_EQ(d.Find("GOOD1")->location, "/g1");
        EXPECT_EQ(d.Find("GOOD2")->location, "/srv/g2");
        // An empty refusal marks a service that is served. The fault of A must not spill over to
        // the group that follows it.
        EXPECT_EQ(d.Refusal("GOOD2"), "");
        // A later file does not stand in for a refused group; and a refused LOCAL is not the built-in one.
        d.AddText("[A]\nbackend = sqlite\nlocation = /later\n", "/", "later");
        // The later text defines A correctly and is still passed over: a refused group keeps its
        // name taken, so a mistake in one file cannot quietly lead the log-on to the database of
        // another.
        EXPECT_FALSE(d.Find("A"));
    }
    CServiceDirectory local;
    // LOCAL is special in that a directory has one without any file. The incomplete group must
    // displace it, or a log-on would go to the embedded database although the file meant something
    // else.
    local.AddText("[LOCAL]\nbackend = sqlite\n", "/", "services.ini");
    EXPECT_FALSE(local.Find("LOCAL"));
    EXPECT_EQ(local.Refusal("LOCAL"), "Services file services.ini line 1: service LOCAL has no location");
}

// A line that belongs to no group (before the first one, or below a group name that is none) leaves the
// groups served and is told with a log-on to a name that no file defines.
TEST(ServiceDirectory, ALineOfNoGroupIsToldWithAnUnknownService)
{
    // In each row one of before and between is empty. The fault is the part of the message that
    // follows the name of the file.
    const struct {
        const char* before;
        const char* between;
        const char* fault;
    } cases[] = {
        {"host = x\n", "", "line 1: before the first service only \"default = NAME\" may stand"},
        {"default = my db\n", "", "line 1: before the first service only \"default = NAME\" may stand"},
        {"password = secret\n", "", "line 1: user names and passwords do not belong in the services file"},
        {"", "[my db]\nbackend = sqlite\nlocation = /m\n", "line 4: \"my db\" is not a service name"},
        {"", "[]\n", "line 4: \"\" is not a service name"},
        {"", "[\nbackend = sqlite\nlocation = /m\n", "line 4: \"\" is not a service name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + c.between);
        CServiceDirectory d;
        d.AddText(std::string(c.before) + "[GOOD1]\nbackend = sqlite\nlocation = /g1\n" + c.between +
                      "[GOOD2]\nbackend = sqlite\nlocation = /g2\n",
                  "/", "services.ini");
        EXPECT_TRUE(d.Find("GOOD1"));
        ASSERT_TRUE(d.Find("GOOD2"));
        // The keys below a bad group name must not reach a neighbour: with location = /m in the
        // text, GOOD2 still has /g2.
        EXPECT_EQ(d.Find("GOOD2")->location, "/g2");
        EXPECT_EQ(d.Refusal("NOSUCH"),
                  std::string("ORA-12560: unknown database service \"NOSUCH\"; Services file services.ini ") + c.fault);
        // The bad name is not served either when asked for exactly as it was written.
        EXPECT_FALSE(d.Find("my db"));
    }
    CServiceDirectory d;
    d.AddText("default = good\nport = 1\n[GOOD]\nbackend = sqlite\nlocation = /g\n[bad name]\n", "/", "first");
    d.AddText("[OTHER]\nlocation = /o\n[x y]\n", "/", "second");
    EXPECT_EQ(d.GetDefaultServiceName(), "GOOD");
    // A name that a file does define gets its own refusal alone, without the stray lines of either
    // file.
    EXPECT_EQ(d.Refusal("OTHER"), "Services file second line 1: service OTHER has no backend");
    // For an unknown name the stray lines of all texts are told, in the order in which the texts
    // were added and joined by semicolons, since a misspelt group name may be the reason why the
    // service is unknown.
    EXPECT_EQ(d.Refusal("NONE"), "ORA-12560: unknown database service \"NONE\"; Services file first line 2: before "
                                 "the first service only \"default = NAME\" may stand; Services file first line 6: "
                                 "\"bad name\" is not a service name; Services file second line 3: \"x y\" is not a "
                                 "service name");
}

// Log-ons through a services file on disk, named alone or found in the configuration folder: beside a
// group of each kind that is refused when the file is read, the good groups log on (the embedded
// database, and the test server over TCP where it runs), while a log-on or a password change on the
// refused group fails with its refusal.
TEST(ServiceDirectory, ARefusedGroupLeavesTheOtherGroupsOfItsFileServed)
{
    const platform::test::STempDir work("yq-refused");
    // The account made here is the one that the log-ons to GOOD use below, so name and password
    // must agree with them.
    CreateEmbeddedDatabase(work.path / "db", "good", "Good-pw12");
    // The text is empty when the PostgreSQL test server can be used; otherwise it gives the reason
    // why not, which ends up in the skip message.
    const std::string server = platform::db::test::CTestDatabase::Unavailable(Backend::Postgres);
    // getenv gives null for a variable that is not set, and a string must not be made from null,
    // so such a variable reads as empty.
    const auto env = [](const char* name) { return std::string(std::getenv(name) ? std::getenv(name) : ""); };
    std::string good = "[GOOD]\nbackend = sqlite\nlocation = " + (work.path / "db").string() + "\n";
    // GOODPG adds six lines to the three of GOOD. The position of LEGACY therefore depends on
    // whether the server runs, which is why the line number below is counted and not written out.
    if (server.empty())
        good += "[GOODPG]\nbackend = postgresql\nhost = 127.0.0.1\nport = " + env("YQ_TEST_PGPORT") +
                "\ndbname = postgres\nsslrootcert = " + env("YQ_TEST_PGSSLROOTCERT") + "\n";
    const std::string add = "; add \"requirepeer = NAME\" to the group, NAME being the operating-system user that "
                            "the server runs as";
    struct SCase {
        std::string name;
        std::string group;   // LEGACY's keys
        std::string refusal; // after "line N: service LEGACY"
        // Zero is the name line, for faults of the group as a whole. The unknown key is at 2,
        // after the name line and backend.
        long line{0};        // N, counted from LEGACY's first line
    };
    std::vector<SCase> cases = {
        {"only sslmode = disable", "host = 127.0.0.1\nport = 5432\nsslmode = disable\n",
         " sets sslmode = disable, but channel_binding = require (the default over TCP) needs TLS, so it can never "
         "log on; to go without TLS, set channel_binding = disable as well"},
        {"the system's temporary folder", "host = /tmp\n",
         ": the socket folder /tmp may be written by any user of this machine, who could answer there in the "
         "server's place" + add},
        {"a socket beside a TCP host", "host = " + work.path.string() + ",127.0.0.1\n",
         " mixes Unix sockets (" + work.path.string() +
             ") and TCP hosts (127.0.0.1): a log-on that fails on a socket never tries the TCP hosts; give the "
             "socket and the TCP hosts groups of their own"},
        {"an unknown key", "sslmdoe = disable\n", ": unknown key \"sslmdoe\"", 2},
    };
    // This row needs a folder owned by another user, which root alone can make. The others run as
    // any user.
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        const fs::path shared = Folder(work.path, "shared", fs::perms::all | fs::perms::sticky_bit);
        // The mode is set while the folder still belongs to root, and the owner is changed
        // afterwards. The refusal must come from the owner, since mode 0755 by itself would pass.
        const fs::path made = Folder(shared, "pgsock", fs::perms::owner_all | fs::perms::group_read |
                                                           fs::perms::group_exec | fs::perms::others_read |
                                                           fs::perms::others_exec);
        ASSERT_EQ(::chown(made.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        cases.push_back({"a socket folder that another user made in a sticky folder", "host = " + made.string() + "\n",
                         ": the socket folder " + made.string() + " belongs to the user nobody and lies in " +
                             shared.string() + ", where any user may make a folder, so another user could have made it" +
                             add});
    }
    const fs::path config = work.path / "config" / "ZORVA Vazuderizuzuroz";
    fs::create_directories(config);
    // XDG_CONFIG_DIRS is pointed at this folder, which stays empty, so that no services file
    // installed on the machine can take part in the test.
    fs::create_directories(work.path / "system");
    const platform::test::CEnvironment environment(
        {{"XDG_CONFIG_HOME", (work.path / "config").string()}, {"XDG_CONFIG_DIRS", (work.path / "system").string()}});
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The default deliberately names the refused group: naming it must neither make the file
        // unreadable nor switch the default to another service.
        const std::string text = "default = legacy\n" + good + "[LEGACY]\nbackend = postgresql\n" + c.group;
        {
            // Each stream is a temporary that closes at the end of its statement, so the text is
            // on disk before it is read. Opening it truncates the file, so nothing of the previous
            // row remains.
            std::ofstream(work.path / "services.ini") << text;
            std::ofstream(config / "services.ini") << text;
        }
        // The 2 stands for the default line and for the step from the last line of the good groups
        // to [LEGACY]. With GOOD alone that gives 2 + 3 = 5, with GOODPG as well 2 + 9 = 11, and
        // the unknown key is two lines further down, on 7 or 11 + 2 = 13.
        const std::string refusal = "line " + std::to_string(2 + std::count(good.begin(), good.end(), '\n') + c.line) +
                                    ": service LEGACY" + c.refusal;
        // This directory is read once for each row and passed to the log-ons. The other half of
        // the loop passes none, so that the log-on has to find the file in the configuration
        // folder.
        const CServiceDirectory named = CServiceDirectory::FromFile(work.path / "services.ini");
        EXPECT_EQ(named.GetDefaultServiceName(), "LEGACY");
        EXPECT_EQ(named.Refusal("LEGACY"), "Services file " + (work.path / "services.ini").string() + " " + refusal);
        for (const bool configured : {false, true}) {
            SCOPED_TRACE(configured ? "the configuration's file" : "the file named");
            // Both ways of logging on are put behind one call, so the same expectations hold for
            // the file named and for the file found.
            const auto logon = [&](CConnection& connection, const std::string& user, const std::string& password,
                                   const char* service) {
                return configured ? connection.Logon(user, password, service)
                                  : connection.Logon(user, password, service, named);
            };
            CConnection connection;
            EXPECT_TRUE(logon(connection, "good", "Good-pw12", "GOOD").HasSession());
            // GOODPG is in the file only under this same condition; without the server a log-on to
            // it would be one to an unknown service.
            if (server.empty()) {
                const CLogonResult pg = logon(connection, env("YQ_TEST_PGUSER"), env("YQ_TEST_PGPASSWORD"), "GOODPG");
                EXPECT_TRUE(pg.HasSession()) << pg.GetMessage();
            }
            // The refusal names the file that was really read, so the expected path changes with
            // the way the directory was found.
            const std::string file = ((configured ? config : work.path) / "services.ini").string();
            const CLogonResult legacy = logon(connection, "good", "Good-pw12", "LEGACY");
            EXPECT_EQ(legacy.GetCode(), kServiceUnreachable);
            EXPECT_EQ(legacy.GetMessage(), "Services file " + file + " " + refusal);
            // The same connection has just had a session on a good group. A refused log-on must
            // leave it without one, not with the earlier session.
            EXPECT_FALSE(connection.IsConnected());
            // The change of password goes through the same lookup and has to fail with the same
            // words. It comes in the same two forms as the log-on, with and without a directory.
            const CLogonResult change = configured ? ChangePassword("good", "Good-pw12", "Good-pw13", "LEGACY")
                                                   : ChangePassword("good", "Good-pw12", "Good-pw13", "LEGACY", named);
            EXPECT_EQ(change.GetMessage(), legacy.GetMessage());
        }
    }
    // The two reasons are independent, so they are gathered into one message: a test can skip only
    // once, and the skip ends it.
    std::string notRun = server.empty() ? std::string() : "The good group over TCP was not tried: " + server;
    if (::geteuid() != 0)
        notRun += std::string(notRun.empty() ? "" : "; ") +
                  "a socket folder of another user (nobody) is made by root alone: its row was not run";
    if (!notRun.empty())
        GTEST_SKIP() << notRun;
}

// A services file that a user names must be there and be read: one that is not, or cannot be, is told
// naming it; a configuration folder without one is no fault.
TEST(ServiceDirectory, ANamedServicesFileThatCannotBeReadIsTold)
{
    const platform::test::STempDir work("yq-named");
    // A folder can be opened but not read, hence the other wording, "Cannot read", in its row.
    fs::create_directory(work.path / "folder.ini");
    // The target is never made. The refusal names the link, the path that the user gave, and not
    // the target.
    fs::create_symlink(work.path / "gone.ini", work.path / "dangling.ini");
    // 1 << 20 is 1048576, the largest size accepted, so this file is one byte over. A line that
    // begins with a semicolon is a comment, so nothing but the size can be the ground for the
    // refusal.
    std::ofstream(work.path / "large.ini") << std::string((1 << 20) + 1, ';');
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
    // here, so a reader that did not look at the kind of file first would hang the test.
    ASSERT_EQ(::mkfifo((work.path / "pipe.ini").c_str(), 0600), 0);
    const struct {
        const char* name;
        std::string refusal;
    } cases[] = {
        {"missing.ini", "Cannot open \"" + (work.path / "missing.ini").string() + "\": No such file or directory"},
        {"dangling.ini", "Cannot open \"" + (work.path / "dangling.ini").string() + "\": No such file or directory"},
        {"folder.ini", "Cannot read \"" + (work.path / "folder.ini").string() + "\": Is a directory"},
        {"large.ini", "File \"" + (work.path / "large.ini").string() + "\" is larger than 1048576 bytes"},
        {"pipe.ini", "Cannot open \"" + (work.path / "pipe.ini").string() + "\": not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)CServiceDirectory::FromFile(work.path / c.name);
            // This is reached only if the file was read without an exception, which is a failure
            // in every row.
            ADD_FAILURE() << "read";
        } catch (const CDbError& e) {
            EXPECT_EQ(e.GetCode(), kServiceUnreachable);
            EXPECT_EQ(e.GetMessage(), "Services file: " + c.refusal);
        }
    }
    CServiceDirectory d;
    // AddFile is the tolerant way in: a missing file adds nothing and the built-in default
    // remains. FromFile, above, refuses the same path.
    d.AddFile(work.path / "missing.ini");
    EXPECT_EQ(d.GetDefaultServiceName(), "LOCAL");
    // A named pipe in a configuration folder's place of the file is refused as well, never waited for.
    const fs::path config = work.path / "config" / "ZORVA Vazuderizuzuroz";
    fs::create_directories(config);
    ASSERT_EQ(::mkfifo((config / "services.ini").c_str(), 0600), 0);
    const platform::test::CEnvironment environment(
        {{"XDG_CONFIG_HOME", (work.path / "config").string()}, {"XDG_CONFIG_DIRS", (work.path / "system").string()}});
    // The matcher needs something to call, so the reading is wrapped in a lambda. An existing
    // entry that is no regular file is told even in the configuration folder, where a missing one
    // would be passed over.
    EXPECT_THAT([] { (void)CServiceDirectory::FromConfiguration(); },
                testing::ThrowsMessage<CDbError>("Services file: Cannot open \"" + (config / "services.ini").string() +
                                                 "\": not a regular file"));
}

// The log-on without a directory finds the service in the user's configuration folder.
TEST(ServiceDirectory, LogonFindsTheServiceInTheConfigurationFolder)
{
    platform::db::test::CTestDatabase db(Backend::Sqlite);
    const std::filesystem::path config = db.Folder() / "config";
    std::filesystem::create_directories(config / "ZORVA Vazuderizuzuroz");
    // The location is written as an absolute path, so it does not depend on where the services
    // file lies. The temporary stream closes at the end of the statement, before the file is read.
    std::ofstream(config / "ZORVA Vazuderizuzuroz" / "services.ini")
        << "default = mine\n[MINE]\nbackend = sqlite\nlocation = " << (db.Folder() / "db").string() << "\n";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);

    EXPECT_EQ(CServiceDirectory::FromConfiguration().GetDefaultServiceName(), "MINE");
    // The log-ons use the name that AddAccount returns, so the test does not depend on it being
    // exactly the one asked for.
    const std::string user = db.AddAccount("cfg", "Cfg-pw1");
    CConnection c;
    // The connection is given no directory, and the service is asked for in small letters;
    // GetServiceName then reports the name in capitals.
    EXPECT_EQ(c.Logon(user, "Cfg-pw1", "mine").GetCode(), 0);
    EXPECT_EQ(c.GetServiceName(), "MINE");
    // The file found is what decides which services exist: a name that it does not define cannot
    // be reached, although the account and its database are there.
    EXPECT_EQ(c.Logon(user, "Cfg-pw1", "TESTDB").GetCode(), kServiceUnreachable);

    // This replaces the file with a group whose backend is unknown. The same log-on as before now
    // fails, which shows that a log-on reads the file anew and does not keep what an earlier one
    // read.
    std::ofstream(config / "ZORVA Vazuderizuzuroz" / "services.ini") << "[MINE]\nbackend = db2\n";
    const CLogonResult broken = c.Logon(user, "Cfg-pw1", "mine");
    EXPECT_EQ(broken.GetCode(), kServiceUnreachable);
    EXPECT_THAT(broken.GetMessage(), HasSubstr("line 2: service MINE: backend is sqlite or postgresql"));
}

// A relative location is taken from the services file's folder as the file system reads it: from a
// folder reached through a link, ".." leads up from the link's target. "." names the folder itself.
TEST(ServiceDirectory, ALocationNamesTheFolderThatTheFileSystemReads)
{
    const platform::test::STempDir work("yq-linked");
    fs::create_directories(work.path / "real" / "etc");
    // The link sits one level higher than its target, so the two readings of ".." part: from
    // linked as text it leads to the work folder, and from real/etc it leads to real.
    fs::create_directory_symlink(work.path / "real" / "etc", work.path / "linked");
    // The database is at real/db and there is none at db in the work folder. Shortening
    // linked/../db as text would give that second path, and the log-on would fail.
    CreateEmbeddedDatabase(work.path / "real" / "db", "linked", "Linked-pw1");
    std::ofstream(work.path / "linked" / "services.ini")
        << "[LINKED]\nbackend = sqlite\nlocation = ../db\n[HERE]\nbackend = sqlite\nlocation = ./.\n";
    CServiceDirectory d;
    d.AddFile(work.path / "linked" / "services.ini");

    CConnection connection;
    const CLogonResult logon = connection.Logon("linked", "Linked-pw1", "LINKED", d);
    // A session proves that the location led to the database with this account, which comparing
    // the path as text would not.
    EXPECT_TRUE(logon.HasSession()) << logon.GetMessage();
    // The dots are dropped but the link is kept: the location is the folder as the services file
    // was reached, not real/etc.
    EXPECT_EQ(d.Find("HERE")->location, work.path / "linked");
}

} // namespace
