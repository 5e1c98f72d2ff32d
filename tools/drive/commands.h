/*
 * Offers the text commands of a driver to a program: one function that runs a line, and the help
 * that describes the lines it takes.
 */
#pragma once

#include "hosts/headless/driver.h"

namespace boots {

// Printed as it stands at the foot of the program's help. It is separate from the command table in
// commands.cpp, so a change to a command there has to be repeated here.
inline constexpr const char* kCommandHelp = R"(Commands:
  tick N                              let N ticks pass
  until SCREEN[,SCREEN...] MAXTICKS   tick until one of the screens shows
  tap CONTROL                         press and release it
  drag CONTROL CONTROL                press the first, release on the second
  down X Y | move X Y | up X Y        the pointer, in stage units
  wheel X Y DISTANCE                  scroll there, DISTANCE units towards the end of a list
  type CONTROL TEXT                   replace the text of a field
  key back                            the device's back key
  focus off|on                        lose or regain the focus
  clock SECONDS                       move the device's clock
  shot FILE.png                       save a screenshot
  look                                list every visible control)";

/// Carries out one line and gives the answer as one line of JSON.
std::string answer(Driver& driver, const std::string& line);

}  // namespace boots
