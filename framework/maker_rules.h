// Portable rules of the control makers: default styles, status-bar part edges, the number
// reading of their texts, and texts that must show as written.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

constexpr std::uint32_t kChildStyleBit = 0x40000000;  // WS_CHILD

std::uint32_t ResolveMakerStyle(std::uint32_t style, std::uint32_t defaultStyle,
                                std::initializer_list<std::uint32_t> addedToDefault = {});
std::uint32_t ResolveMakerExStyle(std::uint32_t exStyle, std::uint32_t defaultExStyle);
double ReadLeadingNumber(std::string_view text);
std::vector<int> StatusPartEdges(std::string_view widths, float scale);
// The text to hand a control that reads "&" as the mark of a mnemonic, so that it shows the
// given text as it is: every "&" doubled.
std::wstring LiteralAmpersands(std::wstring_view text);
