// The amount helpers of the store: amounts are integers in thousandths of a cash unit, and
// their short texts cut digits (never round) and add the suffix of their power of 1000.
// The texts are built for every visible amount several times a second, so the digits are
// written into a buffer on the stack and the result is assembled in one string.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/Log.h"
#include "data/GameDataUtils.h"
#include "data/NumberNotation.h"

namespace {

const char* kOutOfRange = ">>>>>>>>>>>>>>>out range max unit!!!!!!!!!!!!";

const std::string& Unit(std::size_t index) {
    static const std::string none;
    const auto& units = GameDataUtils::companyUnitLst;
    return index < units.size() ? units[index] : none;
}

// 10^e, kept once computed: amounts of every size are shown all the time.
mpz_srcptr PowerOfTen(std::size_t e) {
    static std::vector<mpz_class> cache;
    if (e >= cache.size()) {
        std::size_t from = cache.size();
        cache.resize(e + 1);
        for (std::size_t i = from; i <= e; ++i)
            mpz_ui_pow_ui(cache[i].get_mpz_t(), 10, i);
    }
    return cache[e].get_mpz_t();
}

// The decimal digits of a value's magnitude. The texts need the number of digits and a few
// leading ones, so for a large value only its first kHead digits are worked out (one short
// division by a power of ten); all the digits are converted only when a text needs them.
class Digits {
  public:
    static constexpr std::size_t kHead = 19;  // below 2^64

    explicit Digits(const BigInteger& value) : z_(value.raw().get_mpz_t()) {
        negative_ = mpz_sgn(z_) < 0;
        if (GMP_LIMB_BITS == 64 && mpz_size(z_) <= 1) {  // most amounts: one 64-bit limb
            WriteHead(static_cast<std::uint64_t>(mpz_getlimbn(z_, 0)));
            length_ = headLength_;
            return;
        }
        length_ = mpz_sizeinbase(z_, 10);  // exact or one too many
        if (mpz_cmpabs(z_, PowerOfTen(length_ - 1)) < 0) --length_;
        if (GMP_LIMB_BITS != 64 || length_ <= kHead || !WriteLeadingDigits()) ConvertAll();
    }
    Digits(const Digits&) = delete;
    Digits& operator=(const Digits&) = delete;

    std::size_t size() const { return length_; }
    bool negative() const { return negative_; }
    // The first `count` digits (at most size()).
    std::string_view head(std::size_t count) {
        if (count > headLength_) ConvertAll();
        return std::string_view(text_, count);
    }
    std::string_view all() { return head(length_); }

  private:
    void WriteHead(std::uint64_t magnitude) {
        auto end = std::to_chars(local_, local_ + sizeof(local_), magnitude).ptr;
        text_ = local_;
        headLength_ = static_cast<std::size_t>(end - local_);
    }
    // |value| / 10^(length - kHead), on the stack for values up to 8192 bits.
    bool WriteLeadingDigits() {
        mpz_srcptr divisor = PowerOfTen(length_ - kHead);
        const mp_size_t nn = static_cast<mp_size_t>(mpz_size(z_));
        const mp_size_t dn = static_cast<mp_size_t>(mpz_size(divisor));
        constexpr mp_size_t kMaxLimbs = 128;
        if (dn > kMaxLimbs || nn - dn + 1 > 2) return false;
        mp_limb_t quotient[2] = {0, 0}, remainder[kMaxLimbs];
        mpn_tdiv_qr(quotient, remainder, 0, mpz_limbs_read(z_), nn, mpz_limbs_read(divisor), dn);
        if (quotient[1] != 0) return false;
        WriteHead(static_cast<std::uint64_t>(quotient[0]));
        return headLength_ == kHead;
    }
    void ConvertAll() {
        if (headLength_ == length_) return;
        std::size_t need = mpz_sizeinbase(z_, 10) + 2;  // sign and NUL
        char* buffer = local_;
        if (need > sizeof(local_)) {
            heap_.resize(need);
            buffer = heap_.data();
        }
        mpz_get_str(buffer, 10, z_);
        text_ = negative_ ? buffer + 1 : buffer;
        headLength_ = length_ = std::strlen(text_);
    }

    mpz_srcptr z_;
    char local_[1024];
    std::vector<char> heap_;
    const char* text_ = local_;
    std::size_t headLength_ = 0;
    std::size_t length_ = 0;
    bool negative_ = false;
};

// Appends `digits` with "," before every complete group of three counted from the right.
void AppendGrouped(std::string& out, std::string_view digits) {
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
}

// An amount of at least 1000 cash units (seven digits or more in thousandths) in scientific or
// engineering notation: the leading figures of the cash amount, cut to `decimals` decimals
// with trailing zeros left out, then "e" and the power of ten.
std::string ExponentText(Digits& digits, std::size_t decimals, NumberNotation notation) {
    const std::size_t power = digits.size() - 4;  // of the first cash digit
    const bool engineering = notation == NumberNotation::Engineering;
    const std::size_t lead = engineering ? power % 3 + 1 : 1;
    const std::size_t exponent = power - (lead - 1);
    std::string_view kept = digits.head(std::min(digits.size(), lead + decimals));
    std::size_t last = kept.size();
    while (last > lead && kept[last - 1] == '0')
        --last;
    std::string out;
    out.reserve(kept.size() + 8);
    if (digits.negative()) out += '-';
    out += kept.substr(0, lead);
    if (last > lead) {
        out += '.';
        out += kept.substr(lead, last - lead);
    }
    char exp[24];
    auto end = std::to_chars(exp, exp + sizeof(exp), exponent).ptr;
    out += 'e';
    out.append(exp, end);
    return out;
}

// Scientific keeps one decimal more than the letters, so that it never shows fewer figures.
std::size_t ExponentDecimals(std::size_t letterDecimals, NumberNotation notation) {
    return notation == NumberNotation::Scientific ? letterDecimals + 1 : letterDecimals;
}

// The spaced text in the other notations, where the letters would need a unit: two decimals.
constexpr std::size_t kSpacedExponentDecimals = 2;

}  // namespace

BigInteger GameDataUtils::getBigInteger(int num, int unitNum) {
    return BigInteger(num) * BigInteger(10).pow(3 * unitNum);
}

BigInteger GameDataUtils::MultiplyBigInteger(const BigInteger& a, const BigInteger& b) {
    return a * b / intshift;
}

int GameDataUtils::getBigIntegerIndex(const BigInteger& bigNum) {
    Digits d(bigNum);
    int len = static_cast<int>(d.size()) + (d.negative() ? 1 : 0);
    return std::max(len - 8, 0);
}

std::int64_t GameDataUtils::getIntByUnit(const BigInteger& bigNum, int unit) {
    return (bigNum / BigInteger(10).pow(unit)).LongValue();
}

std::optional<BigInteger> GameDataUtils::TryGetBigIntegerInString(const std::string& strInt) {
    return BigInteger::Parse(strInt);
}

BigInteger GameDataUtils::GetBigIntegerInString(const std::string& strInt) {
    if (auto v = BigInteger::Parse(strInt)) return *v;
    platform::Log::Error("not a whole number: \"" + strInt + "\"");
    return BigInteger(0);
}

std::string GameDataUtils::getUnitOnePointString(const BigInteger& bigNum, int decimalPlace) {
    if (bigNum.IsZero()) return "0";
    Digits digits(bigNum);
    const std::size_t L = digits.size();
    const std::size_t q = L / 3, r = L % 3;
    const std::size_t d = static_cast<std::size_t>(std::max(decimalPlace, 0));
    const NumberNotation notation = Notation::Current();
    if (notation != NumberNotation::Letters && L >= 7)
        return ExponentText(digits, ExponentDecimals(d, notation), notation);
    std::string out;
    if (q >= companyUnitLst.size()) {
        platform::Log::Warning(kOutOfRange);
        if (digits.negative()) out += '-';
        out += digits.all();
        return out;
    }
    if (L <= 6) {
        const std::string_view S = digits.all();
        // Less than one cash unit has no digits to show before the point.
        if (L < 4) return "0" + Unit(0);
        const std::size_t whole = L - 3;
        const std::string& unit = Unit(0);
        out.reserve(1 + L + 1 + unit.size());
        if (digits.negative()) out += '-';
        out += S.substr(0, whole);
        if (d != 0) {
            out += '.';
            out += S.substr(whole, std::min<std::size_t>(d, 3));
        }
        out += unit;
        return out;
    }
    const std::size_t lead = r == 0 ? 3 : r;
    const std::size_t index = r == 0 ? q - 2 : q - 1;
    std::string_view kept = digits.head(std::min(L, lead + d));
    const std::string& unit = Unit(index);
    out.reserve(1 + kept.size() + 1 + unit.size());
    if (digits.negative()) out += '-';
    if (d == 0 || kept.size() <= d) {
        out += kept;
    } else if (kept[kept.size() - d] == '0') {
        out += kept.substr(0, kept.size() - d);  // a leading zero decimal drops all decimals
    } else {
        out += kept.substr(0, kept.size() - d);
        out += '.';
        out += kept.substr(kept.size() - d);
    }
    out += unit;
    return out;
}

std::string GameDataUtils::getUnitSpaceString(const BigInteger& bigNum, int needUnitNum) {
    Digits digits(bigNum);
    // The whole cash units: the digits without the last three (the thousandths); a value
    // below one cash unit is "0", without a sign.
    const bool belowOne = digits.size() <= 3;
    const bool negative = digits.negative() && !belowOne;
    const long len = belowOne ? 1 : static_cast<long>(digits.size() - 3);
    const long groups = (len + 2) / 3;
    const long diff = groups - std::max(needUnitNum, 1);
    const long N = static_cast<long>(companyUnitLst.size());
    const NumberNotation notation = Notation::Current();
    if (notation != NumberNotation::Letters && diff >= 1)
        return ExponentText(digits, kSpacedExponentDecimals, notation);
    std::string out;
    if (diff >= 1 && diff < N) {
        const std::string& unit = Unit(static_cast<std::size_t>(diff));
        const std::string_view kept = digits.head(static_cast<std::size_t>(len - 3 * diff));
        out.reserve(1 + kept.size() + kept.size() / 3 + unit.size());
        if (negative) out += '-';
        AppendGrouped(out, kept);
        out += unit;
        return out;
    }
    const std::string_view T =
        belowOne ? std::string_view("0") : digits.head(static_cast<std::size_t>(len));
    out.reserve(1 + T.size() + T.size() / 3);
    if (negative) out += '-';
    if (T.size() >= 4)
        AppendGrouped(out, T);
    else
        out += T;
    return out;
}

std::string GameDataUtils::getUnitString(const BigInteger& bigNum) {
    Digits digits(bigNum);
    const std::size_t L = digits.size();
    const std::size_t a = (L + 2) / 3;
    std::string out;
    if (digits.negative()) out += '-';
    if (a - 1 < companyUnitLst.size()) {
        out += digits.head(L - 3 * (a - 1));
        out += Unit(a - 1);
        return out;
    }
    platform::Log::Warning(kOutOfRange);
    out += digits.all();
    return out;
}
