// Builds the help file "QTN2.hlp" of the program folder from the readable sources in data/help/:
// every "*.txt" there, in the order of their names. Any dead link, keyword without a heading or
// malformed line stops the build with its place.
//
//   make_help <source folder> <help file>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/help/help_markup.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_help <source folder> <help file>\n";
        return 2;
    }
    namespace fs = std::filesystem;
    std::vector<fs::path> sources;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(argv[1], error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") sources.push_back(entry.path());
    }
    if (error || sources.empty()) {
        std::cerr << "make_help: no help sources in " << argv[1] << "\n";
        return 1;
    }
    std::sort(sources.begin(), sources.end());
    HelpBook book;
    std::vector<std::string> problems;
    for (const fs::path& source : sources) {
        std::ifstream in(source, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        for (std::string& p : AddHelpSource(book, text.str(), source.filename().string()))
            problems.push_back(p);
    }
    for (std::string& p : CheckHelpBook(book)) problems.push_back(p);
    for (const std::string& p : problems) std::cerr << "make_help: " << p << "\n";
    if (!problems.empty()) return 1;

    const fs::path target = argv[2];
    const fs::path temporary = target.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << HelpDocumentHtml(book, "Varrowmark Help");
        if (!out) {
            std::cerr << "make_help: cannot write " << temporary << "\n";
            return 1;
        }
    }
    fs::rename(temporary, target, error);
    if (error) {
        std::cerr << "make_help: cannot write " << target << "\n";
        return 1;
    }
    return 0;
}
