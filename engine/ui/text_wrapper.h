#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// Greedy line breaking shared by the text measurers (and usable by a backend that draws wrapped text, so
// measured and drawn lines agree). Lines end at '\n'; with a positive `maxWidth` a line also ends before
// the word that would overflow it, and a word wider than a whole line is split between characters. The
// spaces where a line was broken are dropped. `lineWidth` gives the width of one line of text.
class TextWrapper {
  public:
    using LineWidth = std::function<float(std::string_view)>;

    static std::vector<std::string_view> WrapLines(std::string_view utf8, float maxWidth,
                                                   const LineWidth& lineWidth);

  private:
    static void WrapParagraph(std::string_view paragraph, float maxWidth, const LineWidth& lineWidth,
                              std::vector<std::string_view>& lines);
    static std::string_view TakeWordPrefix(std::string_view word, float maxWidth, const LineWidth& lineWidth);
};

}  // namespace engine
