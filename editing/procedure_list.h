// The items of the procedure combo: one scan over a document's lines in order, each line giving
// an item text (for example "Count <get property> {Stack.IStack}") or nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A header split by " _" is carried to the next line, and the class and interface contexts run
// on from line to line, so one scan object reads one document from its first line.
class ProcedureListScan {
public:
    std::optional<std::string> Next(std::string_view line);  // the line with its line end

private:
    bool CarryContinuation(std::string& line);
    std::optional<std::string> Classify(const std::string& line);

    std::string pending_;
    std::string class_;
    std::string interface_;
};

std::string FinishProcedureName(std::string_view name);
