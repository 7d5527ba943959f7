/*
 * Runs a private chat server process for a test and takes it down again. The constructor picks a
 * port, makes the certificate, writes the configuration and only then starts the process, which
 * reads all of these. Start and Stop share m_Pid, which is positive from the fork until the child
 * is reaped. Calling them in turn restarts the server on the same port with the same accounts.
 */
#pragma once

#include "TempFolder.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <netinet/in.h>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Orv::Test
{

/// A chat server of the test's own on 127.0.0.1: a configuration, a certificate and accounts in a temporary
/// folder, a free port, rooms that need no configuring, and the process stopped when the object goes.
class ProsodyServer
{
public:
    // The openssl command in the constructor spells out both host names, so a change here must be
    // made there too.
    static constexpr const char* DOMAIN_NAME = "localhost";
    static constexpr const char* MUC_HOST = "conference.localhost";

    ProsodyServer() : m_Port(FreePort())
    {
        // AddUser relies on this folder, since an ofstream does not create missing directories.
        std::filesystem::create_directories(m_Folder / "data" / DOMAIN_NAME / "accounts");
        // The certificate covers the login host and the room host. -nodes leaves the key without a
        // passphrase, so the server can load it unattended.
        const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost"
                                    " -addext subjectAltName=DNS:localhost,DNS:conference.localhost -keyout '" +
                                    (m_Folder / "key.pem").string() + "' -out '" + CaFile() + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("openssl could not make the test certificate");
        WriteConfig();
        Start();
    }
    ~ProsodyServer() { Stop(); }
    ProsodyServer(const ProsodyServer&) = delete;
    ProsodyServer& operator=(const ProsodyServer&) = delete;

    int Port() const { return m_Port; }
    /// The certificate the server presents, which the client must be told to trust.
    std::string CaFile() const { return (m_Folder / "cert.pem").string(); }

    /// Where the server reads its accounts, one file a login.
    std::filesystem::path AccountsFolder() const { return m_Folder / "data" / DOMAIN_NAME / "accounts"; }

    void AddUser(const std::string& name, const std::string& password)
    {
        // The account is a small Lua table with the password in clear text, matching the
        // internal_plain setting. Both strings go in unescaped, so keep them plain: a quote would
        // end the Lua string early.
        std::ofstream(m_Folder / "data" / DOMAIN_NAME / "accounts" / (name + ".dat"))
            << "return {\n\t[\"password\"] = \"" << password << "\";\n};\n";
    }

    void Start()
    {
        if (m_Pid > 0)
            return;
        // Built before the fork, because in a process with several threads the child should not
        // allocate memory before exec.
        const std::string config = (m_Folder / "prosody.cfg.lua").string();
        m_Pid = fork();
        if (m_Pid == 0)
        {
            // The server goes with the test, even when the test dies.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execl(ORV_PROSODY, "prosody", "-F", "--config", config.c_str(), static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and buffers the child
            // inherited from the test.
            _exit(127);
        }
        // The port opens some time after the fork, so this tries up to 200 times, 50 ms apart:
        // about 10 seconds.
        for (int i = 0; i < 200; ++i)
        {
            if (Accepts())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        throw std::runtime_error("the chat server did not start");
    }

    void Stop()
    {
        if (m_Pid <= 0)
            return;
        kill(m_Pid, SIGTERM);
        int status = 0;
        // Allows about 5 seconds (100 x 50 ms) for an orderly end. With WNOHANG, waitpid returns 0
        // while the child runs, and its pid once it has ended, which also reaps it.
        for (int i = 0; i < 100 && waitpid(m_Pid, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // If the loop has already reaped the child, this returns -1 rather than 0, so SIGKILL goes
        // only to a child that is still running.
        if (waitpid(m_Pid, &status, WNOHANG) == 0)
        {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, &status, 0);
        }
        // Lets Start launch a new process, and turns a further Stop, such as the destructor's,
        // into a no-op.
        m_Pid = -1;
    }

private:
    // Binds with port 0, so that the system picks an unused one, reads the choice back with
    // getsockname and closes the socket to leave the port to the server.
    static int FreePort()
    {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        close(fd);
        return ntohs(address.sin_port);
    }

    // A bare TCP connection, closed at once: success means that the port is listening, not that a
    // login would work.
    bool Accepts() const
    {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(m_Port));
        const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        close(fd);
        return ok;
    }

    void WriteConfig() const
    {
        const std::string folder = m_Folder.Path().string();
        // The order of the lines matters: settings before VirtualHost are global, while those
        // after Component apply to the rooms alone. The unnamed stream closes at the end of the
        // statement, so the file is complete before Start runs.
        std::ofstream(m_Folder / "prosody.cfg.lua")
            << "run_as_root = true\n"
            << "pidfile = \"" << folder << "/prosody.pid\"\n"
            << "data_path = \"" << folder << "/data\"\n"
            << "log = { { levels = { min = \"error\" }, to = \"file\", filename = \"" << folder
            << "/prosody.log\" } }\n"
            << "interfaces = { \"127.0.0.1\" }\n"
            << "c2s_ports = { " << m_Port << " }\n"
            << "c2s_direct_tls_ports = { }\ns2s_ports = { }\ncomponent_ports = { }\nhttp_ports = { }\nhttps_ports = { "
               "}\n"
            << "modules_enabled = { \"roster\", \"saslauth\", \"tls\", \"disco\", \"ping\", \"posix\" }\n"
            << "modules_disabled = { \"s2s\", \"offline\" }\n"
            << "authentication = \"internal_plain\"\nstorage = \"internal\"\nc2s_require_encryption = true\n"
            << "certificates = \"" << folder << "\"\n"
            << "ssl = { key = \"" << folder << "/key.pem\", certificate = \"" << folder << "/cert.pem\" }\n"
            << "VirtualHost \"" << DOMAIN_NAME << "\"\n"
            << "Component \"" << MUC_HOST << "\" \"muc\"\n"
            << "    muc_room_locking = false\n"
            << "    muc_room_default_history_length = 20\n";
    }

    // Removed only after the destructor's body has stopped the server, which keeps its data here.
    TempFolder m_Folder;
    int m_Port;
    pid_t m_Pid = -1;
};

} // namespace Orv::Test
