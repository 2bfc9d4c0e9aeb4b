// A signed integer of any size, on GMP. Division truncates toward zero, as integer division
// does in C++.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace platform {

class BigInteger {
  public:
    BigInteger() = default;
    BigInteger(int v) : v_(static_cast<long>(v)) {}        // NOLINT(google-explicit-constructor)
    BigInteger(long v) : v_(v) {}                          // NOLINT
    BigInteger(long long v) : v_(static_cast<long>(v)) {}  // NOLINT
    BigInteger(unsigned v) : v_(static_cast<unsigned long>(v)) {}  // NOLINT
    explicit BigInteger(mpz_class v) : v_(std::move(v)) {}

    // Decimal text with an optional leading '-' or '+'; anything else gives nothing.
    static std::optional<BigInteger> Parse(std::string_view text);
    std::string ToString() const { return v_.get_str(10); }

    BigInteger operator+(const BigInteger& o) const { return BigInteger(mpz_class(v_ + o.v_)); }
    BigInteger operator-(const BigInteger& o) const { return BigInteger(mpz_class(v_ - o.v_)); }
    BigInteger operator*(const BigInteger& o) const { return BigInteger(mpz_class(v_ * o.v_)); }
    // Truncates toward zero. Division by zero gives 0 and logs an error instead of crashing.
    BigInteger operator/(const BigInteger& o) const;
    BigInteger operator%(const BigInteger& o) const;
    BigInteger operator-() const { return BigInteger(mpz_class(-v_)); }
    BigInteger& operator+=(const BigInteger& o) {
        v_ += o.v_;
        return *this;
    }
    BigInteger& operator-=(const BigInteger& o) {
        v_ -= o.v_;
        return *this;
    }
    BigInteger& operator*=(const BigInteger& o) {
        v_ *= o.v_;
        return *this;
    }
    // By a plain number, without making a number of it first.
    BigInteger& operator*=(long m) {
        v_ *= m;
        return *this;
    }
    BigInteger& operator/=(const BigInteger& o) { return *this = *this / o; }
    // By a plain positive number, truncating toward zero, in place (a named call, so that
    // dividing by a negative int never picks it).
    void DivideInPlace(unsigned long d) {
        if (d == 0) {
            *this = *this / BigInteger(0);
            return;
        }
        mpz_tdiv_q_ui(v_.get_mpz_t(), v_.get_mpz_t(), d);
    }
    // Zero, keeping the room the value had.
    void SetZero() { mpz_set_ui(v_.get_mpz_t(), 0); }
    BigInteger& operator++() {
        ++v_;
        return *this;
    }
    BigInteger operator++(int) {
        BigInteger old = *this;
        ++v_;
        return old;
    }

    bool operator==(const BigInteger& o) const { return cmp(v_, o.v_) == 0; }
    bool operator!=(const BigInteger& o) const { return cmp(v_, o.v_) != 0; }
    bool operator<(const BigInteger& o) const { return cmp(v_, o.v_) < 0; }
    bool operator<=(const BigInteger& o) const { return cmp(v_, o.v_) <= 0; }
    bool operator>(const BigInteger& o) const { return cmp(v_, o.v_) > 0; }
    bool operator>=(const BigInteger& o) const { return cmp(v_, o.v_) >= 0; }

    // This value raised to the power n (n >= 0; a negative n gives 1).
    BigInteger pow(int n) const;
    static BigInteger Pow(const BigInteger& base, int n) { return base.pow(n); }
    // The low 64 bits as a signed 64-bit integer (two's complement wrap-around).
    std::int64_t LongValue() const;
    double ToDouble() const { return v_.get_d(); }
    int Sign() const { return sgn(v_); }
    bool IsZero() const { return sgn(v_) == 0; }
    // Number of characters of the decimal text (a leading '-' counts).
    std::size_t DecimalLength() const;

    const mpz_class& raw() const { return v_; }
    // Makes room for values of up to `bits` bits (the value is kept), so that values copied in
    // later take no memory of their own.
    void Reserve(std::size_t bits) {
        mpz_ptr z = v_.get_mpz_t();
        if (static_cast<std::size_t>(z->_mp_alloc) * GMP_NUMB_BITS < bits) mpz_realloc2(z, bits);
    }

  private:
    mpz_class v_;
};

// Decimal text, for logs and test messages.
inline std::ostream& operator<<(std::ostream& os, const BigInteger& v) {
    return os << v.ToString();
}

}  // namespace platform
