// Directives in the source being built: the embedded resource block, the resource file and
// output name, the trace define and the entry point's alias. Input: the source path, then the
// source.
#include "fuzz/fuzz_support.h"
#include "shell/build/compile_directives.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    std::string_view path = in.Part();
    std::string_view text = in.Rest();
    if (std::optional<std::string> script = EmbeddedResourceScript(text))
        FUZZ_CHECK(script->size() <= 2 * text.size() + 2);
    for (std::string_view word : {"COMPIL_RC", "COMPIL_NAME"}) {
        std::string value = DirectiveValue(text, word);
        FUZZ_CHECK(value.size() <= text.size());
        // the value goes into the compile command: it may never end the command early
        FUZZ_CHECK(value.find_first_of("\"\r\n&|<>^%") == std::string::npos);
    }
    ResourceRequest resource = ResourceFromSource(text);
    FUZZ_CHECK(resource.script.has_value() == (resource.part == kEmbeddedResourceName));
    BuildTarget target = TargetFromSource(text, path, "exe");
    FUZZ_CHECK(target.kind == "exe" || target.kind == "dll");
    (void)WantsTraceLibrary(text);
    (void)EntryPointHasAlias(text);
    return 0;
}
