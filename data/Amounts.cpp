// The amount helpers of the store: amounts are integers in thousandths of a cash unit, and
// their short texts cut digits (never round) and add the suffix of their power of 1000.
#include <algorithm>

#include "core/Log.h"
#include "data/GameDataUtils.h"

namespace {

const char* kOutOfRange = ">>>>>>>>>>>>>>>out range max unit!!!!!!!!!!!!";

std::string Unit(std::size_t index) {
    const auto& units = GameDataUtils::companyUnitLst;
    return index < units.size() ? units[index] : std::string();
}

// "," before every complete group of three digits counted from the right.
std::string GroupThousands(const std::string& digits) {
    std::string out;
    std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Splits off a leading minus so the digit rules work on the magnitude.
std::pair<std::string, std::string> SignAndDigits(const BigInteger& v) {
    std::string s = v.ToString();
    if (!s.empty() && s[0] == '-') return {"-", s.substr(1)};
    return {"", s};
}

}  // namespace

BigInteger GameDataUtils::getBigInteger(int num, int unitNum) {
    return BigInteger(num) * BigInteger(10).pow(3 * unitNum);
}

BigInteger GameDataUtils::MultiplyBigInteger(const BigInteger& a, const BigInteger& b) {
    return a * b / intshift;
}

int GameDataUtils::getBigIntegerIndex(const BigInteger& bigNum) {
    int len = static_cast<int>(bigNum.ToString().size());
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
    auto [sign, S] = SignAndDigits(bigNum);
    const std::size_t L = S.size();
    const std::size_t q = L / 3, r = L % 3;
    const std::size_t N = companyUnitLst.size();
    const std::size_t d = static_cast<std::size_t>(std::max(decimalPlace, 0));
    if (q >= N) {
        platform::Log::Warning(kOutOfRange);
        return sign + S;
    }
    if (L <= 6) {
        // Less than one cash unit has no digits to show before the point.
        if (L < 4) return "0" + Unit(0);
        std::string s = S;
        if (d != 0) s.insert(s.size() - 3, ".");
        std::size_t keep = std::min(s.size(), d + s.size() - 3);
        return sign + s.substr(0, keep) + Unit(0);
    }
    std::string kept;
    std::size_t index;
    if (r == 0) {
        kept = S.substr(0, std::min(L, d + 3));
        index = q - 2;
    } else {
        kept = S.substr(0, std::min(L, r + d));
        index = q - 1;
    }
    if (d != 0 && kept.size() > d) {
        if (kept[kept.size() - d] == '0')
            kept.erase(kept.size() - d);
        else
            kept.insert(kept.size() - d, ".");
    }
    return sign + kept + Unit(index);
}

std::string GameDataUtils::getUnitSpaceString(const BigInteger& bigNum, int needUnitNum) {
    auto [sign, T] = SignAndDigits(bigNum / BigInteger(1000));
    const long len = static_cast<long>(T.size());
    const long c = (len + 2) / 3;
    const long diff = c - needUnitNum;
    const long N = static_cast<long>(companyUnitLst.size());
    if (diff >= 1 && diff < N) {
        std::string kept = T.substr(0, static_cast<std::size_t>(len - 3 * diff));
        return sign + GroupThousands(kept) + Unit(static_cast<std::size_t>(diff));
    }
    if (T.size() >= 4) return sign + GroupThousands(T);
    return sign + T;
}

std::string GameDataUtils::getUnitString(const BigInteger& bigNum) {
    auto [sign, S] = SignAndDigits(bigNum);
    const std::size_t L = S.size();
    const std::size_t a = (L + 2) / 3;
    if (a - 1 < companyUnitLst.size()) return sign + S.substr(0, L - 3 * (a - 1)) + Unit(a - 1);
    platform::Log::Warning(kOutOfRange);
    return sign + S;
}
