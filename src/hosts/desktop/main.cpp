/*
 * Reads the command line, plays until the window closes, and turns a standard exception into one
 * line on the error stream and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "hosts/desktop/desktop_host.h"

namespace {

int run(int argc, char** argv) {
    CLI::App cli("Boots & Clipboard: run the club, take the shot.", "boots");
    boots::DesktopOptions options;
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    cli.add_option("--save-dir", options.saveDir, "Keep the saved career in this folder");
    // For --help or a bad option the macro returns from run() with CLI11's exit code, before any
    // window opens.
    CLI11_PARSE(cli, argc, argv)

    boots::DesktopHost(options).run();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "boots: " << error.what() << '\n';
        return 1;
    }
}
