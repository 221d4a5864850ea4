#pragma once

#include <deque>

namespace brennik::test {

// The answers a test gives beforehand to the questions a window would ask, in turn.
class GivenAnswers {
public:
    GivenAnswers& operator=(std::deque<int> answers);
    // The next answer; with none left, byDefault, as a box closed unanswered gives.
    int Next(int byDefault);

private:
    std::deque<int> answers_;
};

}  // namespace brennik::test
