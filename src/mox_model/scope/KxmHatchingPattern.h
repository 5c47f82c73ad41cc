// A hatching pattern: a named set of sub-patterns, each a family of lines
// (angle, pitch, offset, colour) whose lines are solid or dashed. Patterns
// belong to the container of a model, which numbers them; properties and
// archives refer to them by that number.
#ifndef KXM_HATCHING_PATTERN_H
#define KXM_HATCHING_PATTERN_H

#include "mox_model/scope/KxmSymbolDefinable.h"
#include "mox_utility/base/KxuRefCount.h"
#include "mox_utility/base/KxuString.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mox {

class KxmArchive;
class KxmMaterialColor;
class KxmModelSession;

using KxmHatchingStroke = std::array<double, 2>;

struct KxmHatchingLinePattern {
    double dU = 0.0; // 0 for a solid line
    double dV = 0.0;
    std::vector<KxmHatchingStroke> vStrokes; // empty for a solid line
};

struct KxmHatchingSubpattern {
    double dAngle = 0.0; // radians
    double dPitch = 0.0; // > 0
    double dOffset = 0.0;
    KxmMaterialColor* pColor = nullptr; // shared instance, not owned
    std::vector<KxmHatchingLinePattern> vLines;
};

class KxmHatchingPattern;
using KxmHatchingPatternPtr = KxuRefCountPtr<KxmHatchingPattern>;

class KxmHatchingPattern : public KxuRefCountPointeeBase, public KxmSymbolDefinable {
public:
    explicit KxmHatchingPattern(KxmModelSession* pzModelSession);
    ~KxmHatchingPattern() noexcept(false) override;

    // 1: hatching pattern. The postfix is the number in decimal.
    int32_t GetSymbolType() const override { return KxmSymbolDefinable::HatchingPattern; }
    void OnGetSymbolPostfixFromId(KxuString& strPostfix, int32_t iId) const override;
    void OnGetSymbolPostfix(KxuString& strPostfix) const override;

    // The name's bytes are taken in the current character-set mode.
    void Init(int32_t iId, const std::string& strName);
    int32_t GetId() const { return m_iId; }
    const KxuString& GetName() const { return m_strName; }
    KxmModelSession* GetModelSession() const { return m_pzModelSession; }
    // Valid while the pattern belongs to a model.
    bool IsValid() const { return m_pzModelSession != nullptr; }
    void ClearModelSessionForMoxInternalUse() { m_pzModelSession = nullptr; }

    // Index arguments outside their vector throw (out of range). Each Add
    // returns the index of what it appended.
    int32_t AddSubpattern(double dAngle, double dPitch, double dOffset, KxmMaterialColor* pColor);
    int32_t AddSolidLine(int32_t iSubpattern, double dV);
    int32_t AddDashLine(int32_t iSubpattern, double dU, double dV, const std::vector<KxmHatchingStroke>& zStrokes);
    int32_t AddDashLine(int32_t iSubpattern, double dU, double dV, int32_t nStroke, const double (*aadStroke)[2]);

    int32_t GetSubpatternCount() const { return static_cast<int32_t>(m_vSubpatterns.size()); }
    const KxmHatchingSubpattern& GetSubpattern(int32_t iSubpattern) const;
    int32_t GetLinePatternCount(int32_t iSubpattern) const;
    double GetLinePatternU(int32_t iSubpattern, int32_t iLine) const;
    double GetLinePatternV(int32_t iSubpattern, int32_t iLine) const;
    std::vector<KxmHatchingStroke> GetStrokeArray(int32_t iSubpattern, int32_t iLine) const;
    bool IsSolidLine(int32_t iSubpattern, int32_t iLine) const;

    // The source's sub-patterns replace this pattern's; id, name and session stay.
    void CopyPatternFrom(const KxmHatchingPatternPtr& pzOriginal);
    // Same sub-patterns, lines and strokes within 1e-12 and the same colour
    // instances; ids, names and sessions are not compared.
    bool IsSamePattern(const KxmHatchingPatternPtr& pzPattern) const;

    // The pattern record: id, name, then the sub-patterns.
    void Serialize(KxmArchive& ar);

private:
    const KxmHatchingLinePattern& Line(int32_t iSubpattern, int32_t iLine) const;

    int32_t m_iId;
    KxuString m_strName;
    std::vector<KxmHatchingSubpattern> m_vSubpatterns;
    KxmModelSession* m_pzModelSession; // not owned
};

} // namespace mox

#endif
