#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

// An immutable text whose copies share one buffer. A view into it stays valid while any copy
// lives, so large texts can be handed around and looked into without being copied.
class SharedText {
public:
    SharedText() = default;
    explicit SharedText(std::string text)
        : text_(std::make_shared<const std::string>(std::move(text))) {}

    // A new buffer: holders of the old text keep it.
    SharedText& operator=(std::string text) {
        text_ = std::make_shared<const std::string>(std::move(text));
        return *this;
    }

    const std::string& str() const { return text_ ? *text_ : empty_(); }
    std::string_view view() const { return str(); }
    operator std::string_view() const { return view(); }
    bool empty() const { return !text_ || text_->empty(); }
    std::size_t size() const { return text_ ? text_->size() : 0; }
    void clear() { text_.reset(); }

    // Whether both are the same buffer, not merely equal texts.
    bool sharesBufferWith(const SharedText& other) const { return text_ == other.text_; }

    friend bool operator==(const SharedText& a, const SharedText& b) {
        return a.view() == b.view();
    }
    friend bool operator==(const SharedText& a, std::string_view b) { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& out, const SharedText& t) {
        return out << t.view();
    }

private:
    static const std::string& empty_() {
        static const std::string none;
        return none;
    }

    std::shared_ptr<const std::string> text_;
};

} // namespace engine
