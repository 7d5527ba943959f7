#pragma once

#include <map>
#include <string>

/// Every text of one language as the built content holds it, all of its files together.
std::map<std::string, std::string> ContentTexts(const std::string& language);
