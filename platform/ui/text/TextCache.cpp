#include "ui/text/TextCache.h"

namespace platform {

TextCache::TextCache(TextRasterizer& rasterizer, std::size_t budgetBytes)
    : rasterizer_(rasterizer), budget_(budgetBytes) {}

std::size_t TextCache::CostOf(const RenderedText& text) {
    return text.PixelBytes() + kEntryOverheadBytes;
}

std::shared_ptr<const RenderedText> TextCache::Get(const TextRequest& request) {
    // Requests that render alike share an entry. A request that needs no tidying (nearly all)
    // is looked up as it is: a hit, every frame of a shown text, copies nothing.
    if (IsSanitized(request)) return Find(request);
    return Find(Sanitized(request));
}

std::shared_ptr<const RenderedText> TextCache::Find(const TextRequest& key) {
    if (auto it = index_.find(key); it != index_.end()) {
        ++hits_;
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->text;
    }
    ++misses_;
    auto text = std::make_shared<const RenderedText>(rasterizer_.Render(key));
    const std::size_t cost = CostOf(*text);
    if (cost > budget_) return text;
    lru_.push_front(Entry{key, text, cost});
    index_.emplace(key, lru_.begin());
    bytes_ += cost;
    EvictToBudget();
    return text;
}

void TextCache::SetBudget(std::size_t bytes) {
    budget_ = bytes;
    EvictToBudget();
}

void TextCache::Clear() {
    index_.clear();
    lru_.clear();
    bytes_ = 0;
}

double TextCache::HitRate() const {
    const std::uint64_t total = hits_ + misses_;
    return total == 0 ? 0.0 : static_cast<double>(hits_) / static_cast<double>(total);
}

void TextCache::EvictToBudget() {
    while (bytes_ > budget_ && !lru_.empty()) {
        const Entry& victim = lru_.back();
        bytes_ -= victim.cost;
        index_.erase(victim.request);
        lru_.pop_back();
        ++evictions_;
    }
}

}  // namespace platform
