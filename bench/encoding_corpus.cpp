// How well a settings file without a byte-order mark is told apart: corpora of settings
// files whose captions are random JIS X 0208 characters, written once in code page 932 and
// once in UTF-8, and how many of each the detection gets wrong (code page 932 files taken
// for UTF-8; UTF-8 files missed). Prints one line per corpus.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/text/unicode_text.h"
#include "store/settings_encoding.h"

namespace {

// The two-byte codes of JIS X 0208 in code page 932 (rows 1 to 84: lead bytes 0x81 to 0x84
// and 0x88 to 0xEA), each with its character; the NEC and IBM extensions left out.
std::vector<std::u16string> JisCharacters() {
    std::vector<std::u16string> characters;
    for (int lead = 0x81; lead <= 0xEA; ++lead) {
        if ((lead > 0x84 && lead < 0x88) || (lead > 0x9F && lead < 0xE0)) {
            continue;
        }
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F) {
                continue;
            }
            const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            const std::u16string text = brennik::platform::FromCp932(bytes);
            const bool raw =
                text.size() != 1 || (text[0] >= brennik::platform::kRawByteBase &&
                                     text[0] <= brennik::platform::kRawByteBase + 0xFF);
            if (!raw) {
                characters.push_back(text);
            }
        }
    }
    return characters;
}

std::string Utf8(const std::u16string& text) {
    std::string bytes;
    for (const char16_t c : text) {
        brennik::platform::AppendUtf8(bytes, c);
    }
    return bytes;
}

struct Corpus {
    const char* name;
    int files;
    int records;
    int longest;  // characters of a caption at most
};

void Measure(const Corpus& corpus, const std::vector<std::u16string>& characters) {
    std::mt19937 random(20261218);
    std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
    std::uniform_int_distribution<int> length(1, corpus.longest);
    int cp932Taken = 0;
    int utf8Missed = 0;
    for (int f = 0; f < corpus.files; ++f) {
        std::string cp932;
        std::string utf8;
        for (int r = 0; r < corpus.records; ++r) {
            std::u16string caption;
            for (int n = length(random); n > 0; --n) {
                caption += characters[pick(random)];
            }
            const std::string head = "\"" + std::to_string(r) + "\",\"";
            const std::string tail = "\",\"C:\\\\docs\\\\" + std::to_string(r) + ".xls\"\r\n";
            cp932 += head + *brennik::platform::ToCp932(caption) + tail;
            utf8 += head + Utf8(caption) + tail;
        }
        cp932Taken += brennik::UnmarkedEncoding(cp932) != brennik::Encoding::Cp932;
        utf8Missed += brennik::UnmarkedEncoding(utf8) != brennik::Encoding::Utf8;
    }
    std::printf(
        "%-34s %7d files: code page 932 taken for UTF-8 %d (%.4f %%), UTF-8 missed %d "
        "(%.4f %%)\n",
        corpus.name, corpus.files, cp932Taken, 100.0 * cp932Taken / corpus.files, utf8Missed,
        100.0 * utf8Missed / corpus.files);
}

}  // namespace

int main() {
    const std::vector<std::u16string> characters = JisCharacters();
    std::printf("%zu JIS X 0208 characters\n", characters.size());
    const Corpus corpora[] = {
        {"one caption of 1 character", 200000, 1, 1},
        {"one caption of 1 to 4 characters", 200000, 1, 4},
        {"40 captions of 1 to 10 characters", 20000, 40, 10},
    };
    for (const Corpus& corpus : corpora) {
        Measure(corpus, characters);
    }
}
