// orvandel-devserver: both back ends and the content lists on loopback, accounts in memory, for development and
// tests. It prints the settings that point a game at it.

#include "ChatAccounts.h"
#include "DevServer.h"
#include "services/ServicesSettings.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <iostream>

namespace
{
DevServer::Server* s_Server = nullptr;

// Once installed for both signals, this turns a signal into a Stop, so Listen returns in main and
// the process ends by the ordinary path with code 0.
void OnSignal(int)
{
    if (s_Server)
        s_Server->Stop();
}
} // namespace

int main(int argc, char** argv)
{
    CLI::App cli{"The development back end and content server of Orvandel, on this machine only"};
    DevServer::Server::Options options;
    options.sumCheck = Game::Network::ServicesSettings::DEFAULT_SUM_CHECK;
    std::string lists;
    std::vector<std::string> accounts;
    cli.add_option("--host", options.host, "A loopback address to listen on")->capture_default_str();
    cli.add_option("--port", options.port, "The port; 0 takes a free one")->capture_default_str();
    cli.add_option("--sum-check", options.sumCheck, "The client check the game sends (its sumCheck setting)")
        ->capture_default_str();
    cli.add_option("--lists", lists, "A folder served below /public/upload/ (newer lists)")->type_name("DIR");
    cli.add_option("--social-account", accounts, "A social account that can sign in: EMAIL:PASSWORD");
    std::string chatAccounts;
    cli.add_option("--chat-accounts", chatAccounts,
                   "A chat server's accounts folder (Prosody: data/<domain>/accounts) that gets every social "
                   "account's chat login")
        ->type_name("DIR");
    // Returns from main at once on a bad command line or a help request, before any port is taken.
    CLI11_PARSE(cli, argc, argv);
    options.listsFolder = lists;

    try
    {
        DevServer::Server server(options);
        // The callback is registered before the accounts are added below, so it is in place when
        // AddSocialAccount runs. It owns its copy of the folder path.
        if (!chatAccounts.empty())
            server.BackEnd().OnSocialAccountMade(
                [folder = std::filesystem::path(chatAccounts)](const std::string& id, const std::string& password)
                {
                    // A failed write costs the account its chat login but not the server: the
                    // error is printed here and does not travel back into the back end.
                    try
                    {
                        DevServer::WriteProsodyAccount(folder, id, password);
                    }
                    catch (const std::exception& e)
                    {
                        std::cerr << "orvandel-devserver: " << e.what() << "\n";
                    }
                });
        for (const std::string& account : accounts)
        {
            // Splits at the first colon, so a password may hold colons itself: "a:b:c" gives the
            // name "a" and the password "b:c".
            const auto colon = account.find(':');
            if (colon == std::string::npos)
            {
                std::cerr << "--social-account needs EMAIL:PASSWORD\n";
                return 2;
            }
            server.BackEnd().AddSocialAccount(account.substr(0, colon), account.substr(colon + 1));
        }
        // Set before the handlers are installed, so a signal that arrives right after finds a
        // server to stop.
        s_Server = &server;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        // std::endl flushes, so a program that reads this output through a pipe has the settings
        // before Listen blocks.
        std::cout << "Listening on " << server.Root() << ". Put these into the game's settings.json:\n"
                  << server.GameSettings() << std::endl;
        server.Listen();
        // The handlers stay installed while the server is destroyed at the end of this block, so
        // the pointer is cleared first.
        s_Server = nullptr;
    }
    catch (const std::exception& e)
    {
        std::cerr << "orvandel-devserver: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
