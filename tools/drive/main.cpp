// drive: the real game with no window. Reads a command a line and answers each with one line of JSON.

#include <CLI/CLI.hpp>
#include <iostream>

#include "commands.h"
#include "hosts/native/file_storage.h"

namespace {

// Cuts at the first equals sign, so the value may hold more of them: a=b=c gives a and b=c, and a=
// gives an empty value.
std::pair<std::string, std::string> nameAndValue(const std::string& setting) {
    const std::size_t equals = setting.find('=');
    if (equals == std::string::npos) throw std::invalid_argument("--set takes NAME=VALUE, not " + setting);
    return {setting.substr(0, equals), setting.substr(equals + 1)};
}

int run(int argc, char** argv) {
    CLI::App cli("Plays Boots & Clipboard without a window, by commands on the standard input.", "drive");
    cli.footer(boots::kCommandHelp);
    std::string saveDir;
    std::vector<std::string> settings;
    boots::DriverOptions options;
    cli.add_option("--save-dir", saveDir, "The folder of the saved career")->required();
    cli.add_option("--seed", options.seed, "The same seed and commands give the same career");
    cli.add_option("--set", settings, "NAME=VALUE in place of a setting of assets/settings.json");
    cli.add_option("--density", options.pixelsPerUnit, "Pixels to a stage unit in a shot")
        ->check(CLI::Range(0.25, 4.0));
    // Returns from run at once, with the parser's exit code, for a bad option and also for --help.
    CLI11_PARSE(cli, argc, argv)

    for (const std::string& setting : settings) options.settings.push_back(nameAndValue(setting));
    // Declared before the driver, so it is destroyed after it.
    boots::FileStorage storage(saveDir);
    boots::Driver driver(storage, options);
    // Runs until the input ends. std::endl flushes each answer, so a caller that waits for it
    // before sending the next command is not left hanging.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << boots::answer(driver, line) << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Bad settings and whatever answer does not turn into a reply end up here.
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "drive: " << error.what() << '\n';
        return 1;
    }
}
