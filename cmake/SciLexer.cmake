# Builds "SciLexer.dll": the Scintilla control and all Lexilla lexers in one library, from the
# source unpacked by tools/setup.sh.
set(SCITE_SRC ${CMAKE_SOURCE_DIR}/third_party/scite-src)
set(SCI ${SCITE_SRC}/scintilla)
set(LEX ${SCITE_SRC}/lexilla)
if(NOT EXISTS ${SCI}/win32/ScintillaWin.cxx)
  message(FATAL_ERROR "Scintilla source missing: run tools/setup.sh first")
endif()

file(GLOB SCI_CORE ${SCI}/src/*.cxx)
file(GLOB LEX_LIB ${LEX}/lexlib/*.cxx)
file(GLOB LEX_LEXERS ${LEX}/lexers/*.cxx)
set(SCI_WIN ${SCI}/win32/HanjaDic.cxx ${SCI}/win32/PlatWin.cxx ${SCI}/win32/ScintillaWin.cxx
            ${SCI}/win32/ScintillaDLL.cxx)

add_library(SciLexer SHARED ${SCI_CORE} ${SCI_WIN} ${LEX_LIB} ${LEX_LEXERS} ${LEX}/src/Lexilla.cxx
            ${CMAKE_SOURCE_DIR}/cmake/SciLexer.def)
set_target_properties(SciLexer PROPERTIES PREFIX "" OUTPUT_NAME SciLexer
                      RUNTIME_OUTPUT_DIRECTORY ${VIRN_PROGRAM_DIR})
target_include_directories(SciLexer PRIVATE ${SCI}/include ${SCI}/src ${LEX}/include ${LEX}/lexlib)
target_compile_definitions(SciLexer PRIVATE NDEBUG)
target_compile_options(SciLexer PRIVATE -O2 -w)
target_link_options(SciLexer PRIVATE -static -Wl,--enable-stdcall-fixup -s)
target_link_libraries(SciLexer PRIVATE gdi32 user32 imm32 ole32 uuid oleaut32 msimg32)
