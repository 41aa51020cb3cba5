// Code templates (".fbtpl"): any file gives a version, an extension with its ".", and a text
// whose lines all end with CR LF.
#include "fuzz/fuzz_support.h"
#include "shell/documents/template_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view file(reinterpret_cast<const char*>(data), size);
    TemplateFile parsed = ParseTemplateFile(file);
    FUZZ_CHECK(parsed.extension.empty() || parsed.extension.front() == '.');
    FUZZ_CHECK(parsed.text.empty() || parsed.text.size() >= 2);
    FUZZ_CHECK(parsed.text.empty() || parsed.text.compare(parsed.text.size() - 2, 2, "\r\n") == 0);
    int compiler = TemplateCompilerOf(parsed.selector);
    FUZZ_CHECK(compiler >= 0 && compiler <= 2);
    (void)NormaliseTemplateExtension(file);
    return 0;
}
