// orvandel-listcrypt: turns a plain JSON list into the encrypted text form the game ships and caches, or back.
// The build runs it over the content lists with the same key and vector the game's settings hold.
#include "gamedata/GameDataSettings.h"
#include "gamedata/json/JsonFileSaver.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

int main(int argc, char** argv)
{
    CLI::App app{"Encrypts a game-data list (plain JSON) into the game's encrypted text form, or decrypts one."};
    std::string input;
    std::string output;
    std::string key = Game::GameDataSettings::ToHex(Game::GameDataSettings::DEFAULT_KEY);
    std::string iv = Game::GameDataSettings::ToHex(Game::GameDataSettings::DEFAULT_IV);
    bool decrypt = false;
    app.add_option("input", input, "the list to read")->required();
    app.add_option("output", output, "the file to write")->required();
    app.add_option("--key", key, "the DES key, 16 hexadecimal digits");
    app.add_option("--iv", iv, "the CBC vector, 16 hexadecimal digits");
    app.add_flag("--decrypt", decrypt, "read an encrypted list and write plain JSON");
    CLI11_PARSE(app, argc, argv);

    try
    {
        Game::GameDataSettings settings;
        settings.m_Key = Game::GameDataSettings::ParseHex(key, "--key");
        settings.m_Iv = Game::GameDataSettings::ParseHex(iv, "--iv");
        Game::Utils::Json::JsonFileSaver::Configure(settings);

        const auto text = Game::Utils::Json::JsonFileSaver::ReadText(input);
        if (!text)
            throw std::runtime_error("no file " + input);
        if (decrypt)
            Game::Utils::Json::JsonFileSaver::SaveToFile(output,
                                                         Game::Utils::Json::JsonFileSaver::DecObj(*text).dump(1));
        else
            // Parsed and written compactly, so that a list that is no JSON fails the build here.
            Game::Utils::Json::JsonFileSaver::SaveToFileEnc(output, Game::JsonValue::parse(*text));
    }
    catch (const std::exception& e)
    {
        std::cerr << "orvandel-listcrypt: " << input << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
