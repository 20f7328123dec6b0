// The drive program's commands, which docs/driver.md lists.
#pragma once

#include <string>

namespace torvane {

class GameDriver;

// Carries out one line, and answers with one line of JSON.
std::string AnswerCommand(GameDriver& driver, const std::string& line);

}  // namespace torvane
