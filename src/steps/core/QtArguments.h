// The arguments a Qt program's command line carries for QApplication (with one dash, as Qt
// documents them), told apart from the program's own before any application exists. Pure C++.
#pragma once

#include <string>
#include <vector>

// The arguments without QApplication's options and their values; everything after "--" is the
// program's.
std::vector<std::string> WithoutQtOptions(const std::vector<std::string> &arguments);
