#pragma once

#include <array>

namespace kremnedol {

// The four Internet providers. They differ only in name; each fee is rolled when the window opens.
struct ProviderEntry {
    const char* button;   // picks the provider
    const char* caption;  // becomes providerName
    const char* feeLabel;
    const char* tick;  // the picture marking the provider in use
};

inline constexpr std::array<ProviderEntry, 4> kProviders{{
    {"sbglasnet", "Glas-Net", "glas", "Image1"},
    {"sblucky", "Lucky-Net", "lucky", "Image2"},
    {"sbadam", "Adamant", "adam", "Image3"},
    {"sbrelcom", "Relcom", "relcom", "Image4"},
}};

// Fees run from $30 to $39 a month.
inline constexpr int kProviderFeeBase = 30;
inline constexpr int kProviderFeeSpread = 10;
// A fee buys 31 days of Internet.
inline constexpr int kProviderFeeDays = 31;

}  // namespace kremnedol
