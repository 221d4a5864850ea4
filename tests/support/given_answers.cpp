/*
 * Hands out preset answers first in, first out; assigning a new list drops whatever was left of
 * the old one.
 */
#include "support/given_answers.h"

#include <utility>

namespace brennik::test {

GivenAnswers& GivenAnswers::operator=(std::deque<int> answers) {
    answers_ = std::move(answers);
    return *this;
}

int GivenAnswers::Next(int byDefault) {
    if (answers_.empty()) {
        return byDefault;
    }
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

}  // namespace brennik::test
