#pragma once

#include "engine/SharedText.hpp"
#include "party/QuestionView.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace party {

// The questions of one list, seen in the texts the list holds: copies share one body, so the
// round, its panels and the loader hold the questions once, and a question read from a list
// stays valid while any copy of that list lives, whatever replaces the others.
class QuestionList {
public:
    using const_iterator = std::vector<QuestionView>::const_iterator;

    QuestionList() = default;
    // `questions` seen in `text`.
    QuestionList(engine::SharedText text, std::vector<QuestionView> questions);

    std::size_t size() const { return body_ ? body_->questions.size() : 0; }
    bool empty() const { return size() == 0; }
    const QuestionView& operator[](std::size_t i) const { return body_->questions[i]; }
    const QuestionView& front() const { return body_->questions.front(); }
    const QuestionView& back() const { return body_->questions.back(); }
    const_iterator begin() const { return body_ ? body_->questions.begin() : const_iterator(); }
    const_iterator end() const { return body_ ? body_->questions.end() : const_iterator(); }

    // This list only: copies keep what they hold.
    void clear() { body_.reset(); }
    // Appends a copy of `question` in a text of its own; a body shared with another list is
    // copied first.
    void push_back(const ItemPregunta& question);

    // Whether both lists see one body.
    bool sharesWith(const QuestionList& other) const { return body_ && body_ == other.body_; }

private:
    struct Body {
        std::vector<engine::SharedText> texts;
        std::vector<QuestionView> questions;
    };

    std::shared_ptr<Body> body_;
};

} // namespace party
