#pragma once
// A growable array of trivially copyable elements in its own mapping, backed by huge
// pages where the system offers them: a list of a million keywords then costs a handful
// of page faults instead of thousands, and growing it moves pages instead of copying.

#include <sys/mman.h>

#include <cstddef>
#include <algorithm>
#include <new>
#include <type_traits>
#include <utility>

namespace folivane::store {

template <typename T>
class BigBuffer {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    BigBuffer() = default;
    BigBuffer(BigBuffer&& other) noexcept { *this = std::move(other); }
    BigBuffer& operator=(BigBuffer&& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        return *this;
    }
    BigBuffer(const BigBuffer&) = delete;
    BigBuffer& operator=(const BigBuffer&) = delete;
    ~BigBuffer() {
        if (data_) ::munmap(data_, capacity_ * sizeof(T));
    }

    T* data() { return data_; }
    const T* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    const T& operator[](std::size_t i) const { return data_[i]; }

    void push_back(T value) {
        if (size_ == capacity_) Reserve(size_ + 1);
        data_[size_++] = value;
    }
    // Makes room for n more elements, left uninitialised, and answers where they start.
    T* Grow(std::size_t n) {
        Reserve(size_ + n == 0 ? 1 : size_ + n);  // data() is never null once grown
        T* start = data_ + size_;
        size_ += n;
        return start;
    }
    void Shrink(std::size_t n) {
        if (n < size_) size_ = n;
    }

    void Reserve(std::size_t n) {
        if (n <= capacity_) return;
        constexpr std::size_t kHugePage = std::size_t{2} << 20;
        std::size_t bytes = std::max(n * sizeof(T), 2 * capacity_ * sizeof(T));
        bytes = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        void* p = data_ ? ::mremap(data_, capacity_ * sizeof(T), bytes, MREMAP_MAYMOVE)
                        : ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        (void)::madvise(p, bytes, MADV_HUGEPAGE);
        data_ = static_cast<T*>(p);
        capacity_ = bytes / sizeof(T);
    }

private:
    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace folivane::store
