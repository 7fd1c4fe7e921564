// Writes the seed corpus of ServiceDirectoryFuzz: services files of both back ends, over TCP and sockets.
#include "platform/base/FileIO.h"

#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    platform::WriteFileAtomic(folder / "sqlite.ini", "; embedded\r\ndefault = local\r\n[LOCAL]\r\nbackend = sqlite\r\n"
                                                     "location = /var/lib/yq/database\r\n");
    platform::WriteFileAtomic(folder / "postgresql.ini",
                              "[SHARED]\nbackend = postgresql\nhost = db.example.org\nport = 5432\ndbname = crash\n"
                              "sslmode = verify-full\nchannel_binding = require\nsslrootcert = ca.pem\nconnect_timeout = 5\n"
                              "[COPY]\nbackend = sqlite\nlocation = relative/db\n");
    // Sockets: folders, an abstract name with the server's user, one reached at an address.
    platform::WriteFileAtomic(folder / "sockets.ini",
                              "[SHARED]\nbackend = postgresql\nhost = /var/run/postgresql,@pg,localhost\n"
                              "hostaddr = ,,127.0.0.1\nrequirepeer = postgres\nport = 5432\n"
                              "[LOCAL]\nbackend = postgresql\nhost = /run/postgresql\nsslmode = disable\n"
                              "channel_binding = disable\n");
    return 0;
}
