/*
 * Parses decimal text strictly, divides, raises to powers and narrows to 64 bits by calling GMP on
 * the wrapped value. Bad input is answered with a value: parsing gives nothing, and a zero divisor
 * logs an error and gives 0.
 */
#include "core/BigInteger.h"

#include "core/Log.h"

namespace platform {

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    std::size_t start = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        start = 1;
    }
    // A sign alone, like empty text, is not a number.
    if (start >= text.size()) return std::nullopt;
    // GMP's own parser skips white space, so the digits are checked here first.
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    mpz_class v;
    if (v.set_str(std::string(text.substr(start)), 10) != 0) return std::nullopt;
    if (negative) v = -v;
    return BigInteger(std::move(v));
}

BigInteger BigInteger::operator/(const BigInteger& o) const {
    if (o.IsZero()) {
        Log::Error("BigInteger division by zero");
        return BigInteger();
    }
    mpz_class q;
    mpz_tdiv_q(q.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
    return BigInteger(std::move(q));
}

BigInteger BigInteger::operator%(const BigInteger& o) const {
    if (o.IsZero()) {
        Log::Error("BigInteger remainder by zero");
        return BigInteger();
    }
    mpz_class r;
    // The remainder takes the sign of the dividend, matching the quotient above: -7 / 2 is -3 and
    // -7 % 2 is -1.
    mpz_tdiv_r(r.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
    return BigInteger(std::move(r));
}

BigInteger BigInteger::pow(int n) const {
    if (n <= 0) return BigInteger(1);
    mpz_class r;
    mpz_pow_ui(r.get_mpz_t(), v_.get_mpz_t(), static_cast<unsigned long>(n));
    return BigInteger(std::move(r));
}

std::int64_t BigInteger::LongValue() const {
    // Low 64 bits of the magnitude, then the sign applied in two's complement.
    mpz_class mag = abs(v_);
    mpz_class low;
    mpz_fdiv_r_2exp(low.get_mpz_t(), mag.get_mpz_t(), 64);
    std::uint64_t bits = 0;
    std::size_t count = 0;
    // For zero nothing is written, so bits must start at 0.
    mpz_export(&bits, &count, -1, sizeof(bits), 0, 0, low.get_mpz_t());
    // Negation wraps modulo 2^64: for -1 the magnitude is 1, and ~1 + 1 is all ones, which reads
    // as -1.
    if (sgn(v_) < 0) bits = ~bits + 1;
    return static_cast<std::int64_t>(bits);
}

std::size_t BigInteger::DecimalLength() const {
    // mpz_sizeinbase may overshoot by one; the text is exact and cheap enough.
    return ToString().size();
}

}  // namespace platform
