// Compile-mode options and clash removal. Options are matched as whole blank-separated words,
// so that "-v" never eats into "-vec" or a folder such as "C:\my-vendor".
#include "shell/build/compile_options.h"

#include "shell/build/compile_text.h"

using namespace buildtext;

namespace {

void RemoveFromBoth(std::string& first, std::string& second, std::string_view option) {
    first = RemoveOption(first, option);
    second = RemoveOption(second, option);
}

// A "-s console" or "-s gui" of the user's replaces the mode's subsystem, whichever it is.
void DropModeSubsystem(std::string& mode) {
    if (HoldsOption(mode, "-S CONSOLE"))
        mode = RemoveOption(mode, "-S CONSOLE");
    else
        mode = RemoveOption(mode, "-S GUI");
}

}  // namespace

std::string ModeOptions(int selectedHeaders, std::string_view zelIncPath2,
                        std::string_view typeLibBrowserPath) {
    std::string options;
    switch (selectedHeaders) {
    case 1: options = " -s gui -v "; break;
    case 2: options = " -s console -v "; break;
    case 3: options = " " + TrimBlanks(zelIncPath2) + " "; break;
    case 4: options = " " + TrimBlanks(typeLibBrowserPath) + " "; break;
    default: break;
    }
    options = CollapseDoubleBlanks(options);
    if (options.empty() || options == " " || options == "  ")
        return " -v ";
    if (!HoldsOption(options, "-V"))
        options = TrimRightChars(options, " ") + " -v ";
    return options;
}

// The first match fixes the spelling; every whole-word occurrence of that spelling goes.
std::string RemoveOption(std::string_view options, std::string_view option) {
    size_t first = FindOptionNoCase(options, option);
    if (first == std::string_view::npos)
        return std::string(options);
    std::string written(options.substr(first, option.size()));
    std::string out(options);
    for (size_t hit = first; hit != std::string::npos; hit = FindOptionNoCase(out, written, hit)) {
        if (out.compare(hit, written.size(), written) == 0)
            out.erase(hit, written.size());
        else
            ++hit;
    }
    return CollapseDoubleBlanks(out);
}

CompileOptions ResolveCompileOptions(std::string_view userOptions, std::string_view modeOptions) {
    CompileOptions o{std::string(userOptions), std::string(modeOptions), false};
    for (std::string* options : {&o.user, &o.mode}) {
        o.decorated = o.decorated || HoldsOption(*options, "-@DECOR@") || HoldsOption(*options, "@DECOR@");
        *options = RemoveOption(RemoveOption(*options, "-@DECOR@"), "@DECOR@");
    }
    if (HoldsOption(o.user, "-S CONSOLE"))
        DropModeSubsystem(o.mode);
    if (HoldsOption(o.user, "-S GUI"))
        DropModeSubsystem(o.mode);
    RemoveFromBoth(o.user, o.mode, "-X");
    if (HoldsOption(o.mode, "-V"))
        o.user = RemoveOption(o.user, "-V");
    o.user = RemoveOption(RemoveOption(o.user, "-DLL"), "-EXPORT");
    o.mode = RemoveOption(RemoveOption(o.mode, "-DLL"), "-EXPORT");
    o.user = TrimBlanks(o.user);
    if (!o.user.empty())
        o.user.insert(0, " ");
    return o;
}
