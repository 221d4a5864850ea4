#pragma once

#include <iconv.h>

#include <array>
#include <optional>
#include <string>

namespace brennik::platform {

// One iconv conversion, for the build's table generator and the test that holds the table to
// iconv; the program itself never asks iconv. Inputs are a character or a byte pair at most.
class IconvConverter {
public:
    IconvConverter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;
    ~IconvConverter() {
        if (ok()) {
            iconv_close(handle_);
        }
    }
    bool ok() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // The whole of input converted, or nothing when iconv refuses any of it.
    std::optional<std::string> Convert(const std::string& input) {
        std::array<char, 16> output{};
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char* out = output.data();
        std::size_t outLeft = output.size();
        const std::size_t done = iconv(handle_, &in, &inLeft, &out, &outLeft);
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        if (done == static_cast<std::size_t>(-1) || inLeft != 0) {
            return std::nullopt;
        }
        return std::string(output.data(), output.size() - outLeft);
    }

private:
    iconv_t handle_;
};

}  // namespace brennik::platform
