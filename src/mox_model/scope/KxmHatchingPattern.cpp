/*
 * Keeps a hatching pattern as a tree of sub-patterns, their line patterns and the strokes of each
 * line. It is built from the top down: adding a sub-pattern returns the index needed to add lines
 * to it. A line without strokes counts as solid, and the add methods keep to that rule. Indexes go
 * through st_Index and at(), so a bad one throws. Serialize writes and reads the same sequence of
 * fields, so its two halves have to change together.
 */
#include "mox_model/scope/KxmHatchingPattern.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <cmath>

namespace mox {

namespace {

const double PATTERN_TOL = 1e-12;
const double PI = 3.14159265358979323846;
const double ZERO_TOL = 1e-12;

// The tolerance is absolute, whatever the size of the values: 1.0 and 1.0 + 1e-13 count as equal,
// while 1.0 and 1.0 + 1e-11 differ.
bool st_Differ(double a, double b)
{
    return std::fabs(a - b) >= PATTERN_TOL;
}

size_t st_Index(int32_t i)
{
    // A negative index is out of range like any other; at() throws for it.
    return i < 0 ? static_cast<size_t>(-1) : static_cast<size_t>(i);
}

// A strokes or lines count read from an archive: each item takes at least
// nMinSize bytes, so the count must fit in what is left.
uint32_t st_ReadCount(KxmArchive& ar, uint64_t nMinSize)
{
    const uint32_t n = ar.ReadCompactUInt32();
    // Checked before the caller sizes a vector by the count. A count of 1000 strokes at 16 bytes
    // each, for example, is refused unless at least 16000 bytes are left.
    ar.CheckRemaining(n, nMinSize);
    return n;
}

// A colour pointer of the archive; the pointer table holds hooks as well as
// colours, so one the session does not know as a colour is refused.
KxmMaterialColor* st_ReadColor(KxmArchive& ar)
{
    void* pColor = ar.ReadVoidPointer();
    // A null pointer and the unknown-object marker both load as no colour, so they do not reach
    // the colour check below.
    if (pColor == nullptr || pColor == UNKNOWN_OBJECT) {
        return nullptr;
    }
    KxmObjectFamily* pzFamily = ar.GetObjectFamily();
    KxmModelSession* pzSession = pzFamily != nullptr ? pzFamily->GetModelSession() : nullptr;
    if (pzSession != nullptr && pzSession->GetMaterialColorId(static_cast<const KxmMaterialColor*>(pColor)) == 0) {
        MogThrowArchiveException(KxmArchiveException::badClass, ar.GetFilePath());
    }
    return static_cast<KxmMaterialColor*>(pColor);
}

} // namespace

KxmHatchingPattern::KxmHatchingPattern(KxmModelSession* pzModelSession)
    : m_iId(0), m_strName("", KxuString::GetCurrentCharSetMode()), m_pzModelSession(pzModelSession)
{
}

// Destructors are noexcept by default; this declaration lets an exception leave instead of ending
// the program.
KxmHatchingPattern::~KxmHatchingPattern() noexcept(false) = default;

// The postfix is the plain decimal id, so 12 gives "12".
void KxmHatchingPattern::OnGetSymbolPostfixFromId(KxuString& strPostfix, int32_t iId) const
{
    KXU_GUARD("KxmHatchingPattern::OnGetSymbolPostfixFromId", [&] {
        std::string str;
        mog_sprintf(str, "%" PRId32, iId);
        strPostfix = KxuString(str, KxuString::GetCurrentCharSetMode());
    });
}

void KxmHatchingPattern::OnGetSymbolPostfix(KxuString& strPostfix) const
{
    OnGetSymbolPostfixFromId(strPostfix, m_iId);
}

void KxmHatchingPattern::Init(int32_t iId, const std::string& strName)
{
    KXU_GUARD("KxmHatchingPattern::Init", [&] {
        // The name is built first, so if that throws, the id keeps its old value too. Sub-patterns
        // are not touched.
        m_strName = KxuString(strName, KxuString::GetCurrentCharSetMode());
        m_iId = iId;
    });
}

int32_t KxmHatchingPattern::AddSubpattern(double dAngle, double dPitch, double dOffset, KxmMaterialColor* pColor)
{
    return KXU_GUARD("KxmHatchingPattern::AddSubpattern", [&] {
        // The angle is in radians from minus PI to PI, and the tolerance lets both ends pass in
        // spite of rounding.
        KXU_ASSERT(- PI - ZERO_TOL < dAngle && dAngle < PI + ZERO_TOL);
        // Zero and negative pitches are refused.
        KXU_ASSERT(dPitch > 0);
        KxmHatchingSubpattern zSub;
        zSub.dAngle = dAngle;
        zSub.dPitch = dPitch;
        zSub.dOffset = dOffset;
        zSub.pColor = pColor;
        m_vSubpatterns.push_back(std::move(zSub));
        return static_cast<int32_t>(m_vSubpatterns.size() - 1);
    });
}

int32_t KxmHatchingPattern::AddSolidLine(int32_t iSubpattern, double dV)
{
    return KXU_GUARD("KxmHatchingPattern::AddSolidLine", [&] {
        // This reference points into m_vSubpatterns and would dangle if a sub-pattern were added
        // while it is in use.
        std::vector<KxmHatchingLinePattern>& vLines = m_vSubpatterns.at(st_Index(iSubpattern)).vLines;
        KxmHatchingLinePattern zLine;
        zLine.dV = dV;
        // The strokes are left empty, which is exactly what IsSolidLine tests for.
        vLines.push_back(std::move(zLine));
        return static_cast<int32_t>(vLines.size() - 1);
    });
}

int32_t KxmHatchingPattern::AddDashLine(int32_t iSubpattern, double dU, double dV,
                                        const std::vector<KxmHatchingStroke>& zStrokes)
{
    return KXU_GUARD("KxmHatchingPattern::AddDashLine", [&] {
        // A dashed line with no strokes could not be told from a solid one later, so it is
        // refused.
        KXU_ASSERT(!zStrokes.empty());
        std::vector<KxmHatchingLinePattern>& vLines = m_vSubpatterns.at(st_Index(iSubpattern)).vLines;
        KxmHatchingLinePattern zLine;
        zLine.dU = dU;
        zLine.dV = dV;
        zLine.vStrokes = zStrokes;
        vLines.push_back(std::move(zLine));
        return static_cast<int32_t>(vLines.size() - 1);
    });
}

int32_t KxmHatchingPattern::AddDashLine(int32_t iSubpattern, double dU, double dV, int32_t nStroke,
                                        const double (*aadStroke)[2])
{
    return KXU_GUARD("KxmHatchingPattern::AddDashLine", [&] {
        // Tested before the cast to size_t, which would turn a negative count into a huge one.
        KXU_ASSERT(nStroke > 0);
        KXU_ASSERT(aadStroke != NULL);
        std::vector<KxmHatchingStroke> vStrokes(static_cast<size_t>(nStroke));
        for (int32_t i = 0; i < nStroke; ++i) {
            vStrokes[static_cast<size_t>(i)] = {aadStroke[i][0], aadStroke[i][1]};
        }
        // Hands over to the vector overload, so the line is built in one place and an invalid
        // sub-pattern index throws there.
        return AddDashLine(iSubpattern, dU, dV, vStrokes);
    });
}

const KxmHatchingSubpattern& KxmHatchingPattern::GetSubpattern(int32_t iSubpattern) const
{
    // Without the explicit return type the lambda would return a copy, and the method a reference
    // to a temporary. The reference returned lasts until the sub-patterns are added to or
    // replaced.
    return KXU_GUARD("KxmHatchingPattern::GetSubpattern", [&]() -> const KxmHatchingSubpattern& {
        return m_vSubpatterns.at(st_Index(iSubpattern));
    });
}

int32_t KxmHatchingPattern::GetLinePatternCount(int32_t iSubpattern) const
{
    return KXU_GUARD("KxmHatchingPattern::GetLinePatternCount", [&] {
        return static_cast<int32_t>(m_vSubpatterns.at(st_Index(iSubpattern)).vLines.size());
    });
}

// Both indexes are checked by at(). There is no guard here, because the methods that call this one
// wrap it in their own.
const KxmHatchingLinePattern& KxmHatchingPattern::Line(int32_t iSubpattern, int32_t iLine) const
{
    return m_vSubpatterns.at(st_Index(iSubpattern)).vLines.at(st_Index(iLine));
}

double KxmHatchingPattern::GetLinePatternU(int32_t iSubpattern, int32_t iLine) const
{
    return KXU_GUARD("KxmHatchingPattern::GetLinePatternU", [&] { return Line(iSubpattern, iLine).dU; });
}

double KxmHatchingPattern::GetLinePatternV(int32_t iSubpattern, int32_t iLine) const
{
    return KXU_GUARD("KxmHatchingPattern::GetLinePatternV", [&] { return Line(iSubpattern, iLine).dV; });
}

// Returns a copy, so changing the result does not alter the pattern. It is empty for a solid line.
std::vector<KxmHatchingStroke> KxmHatchingPattern::GetStrokeArray(int32_t iSubpattern, int32_t iLine) const
{
    return KXU_GUARD("KxmHatchingPattern::GetStrokeArray", [&] { return Line(iSubpattern, iLine).vStrokes; });
}

bool KxmHatchingPattern::IsSolidLine(int32_t iSubpattern, int32_t iLine) const
{
    return KXU_GUARD("KxmHatchingPattern::IsSolidLine", [&] { return Line(iSubpattern, iLine).vStrokes.empty(); });
}

void KxmHatchingPattern::CopyPatternFrom(const KxmHatchingPatternPtr& pzOriginal)
{
    KXU_GUARD("KxmHatchingPattern::CopyPatternFrom", [&] {
        KXU_ASSERT(!pzOriginal.IsNull());
        if (pzOriginal.Get() != this) {
            // Only the sub-patterns are copied; id, name and session stay as they are. Colours are
            // copied as pointers, so both patterns refer to the same colour objects.
            m_vSubpatterns = pzOriginal->m_vSubpatterns;
        }
    });
}

// Compares geometry and colours but not id or name. Order counts: the same sub-patterns or lines
// added in a different sequence make a different pattern.
bool KxmHatchingPattern::IsSamePattern(const KxmHatchingPatternPtr& pzPattern) const
{
    return KXU_GUARD("KxmHatchingPattern::IsSamePattern", [&] {
        KXU_ASSERT(!pzPattern.IsNull());
        const std::vector<KxmHatchingSubpattern>& vOther = pzPattern->m_vSubpatterns;
        // Sizes are compared before the elements at each level, so the loops can index both
        // vectors with the same counter.
        if (m_vSubpatterns.size() != vOther.size()) {
            return false;
        }
        for (size_t i = 0; i < m_vSubpatterns.size(); ++i) {
            const KxmHatchingSubpattern& a = m_vSubpatterns[i];
            const KxmHatchingSubpattern& b = vOther[i];
            if (st_Differ(a.dAngle, b.dAngle) || st_Differ(a.dPitch, b.dPitch) || st_Differ(a.dOffset, b.dOffset) ||
                a.pColor != b.pColor || a.vLines.size() != b.vLines.size()) {
                return false;
            }
            for (size_t j = 0; j < a.vLines.size(); ++j) {
                const KxmHatchingLinePattern& la = a.vLines[j];
                const KxmHatchingLinePattern& lb = b.vLines[j];
                if (st_Differ(la.dU, lb.dU) || st_Differ(la.dV, lb.dV) || la.vStrokes.size() != lb.vStrokes.size()) {
                    return false;
                }
                for (size_t k = 0; k < la.vStrokes.size(); ++k) {
                    if (st_Differ(la.vStrokes[k][0], lb.vStrokes[k][0]) ||
                        st_Differ(la.vStrokes[k][1], lb.vStrokes[k][1])) {
                        return false;
                    }
                }
            }
        }
        return true;
    });
}

void KxmHatchingPattern::Serialize(KxmArchive& ar)
{
    KXU_GUARD("KxmHatchingPattern::Serialize", [&] {
        if (ar.IsStoring()) {
            // The id goes out as unsigned and is cast back on reading, so a negative id survives:
            // -1 is written as 4294967295 and read as -1.
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_iId));
            ar << m_strName;
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_vSubpatterns.size()));
            for (const KxmHatchingSubpattern& zSub : m_vSubpatterns) {
                ar.WriteDouble(zSub.dAngle);
                ar.WriteDouble(zSub.dPitch);
                ar.WriteDouble(zSub.dOffset);
                ar.WriteVoidPointer(zSub.pColor);
                ar.WriteCompactUInt32(static_cast<uint32_t>(zSub.vLines.size()));
                for (const KxmHatchingLinePattern& zLine : zSub.vLines) {
                    ar.WriteDouble(zLine.dU);
                    ar.WriteDouble(zLine.dV);
                    // Written for solid lines as well, where it is 0; that zero is how the reader
                    // gets a solid line back.
                    ar.WriteCompactUInt32(static_cast<uint32_t>(zLine.vStrokes.size()));
                    for (const KxmHatchingStroke& zStroke : zLine.vStrokes) {
                        ar.WriteDouble(zStroke[0]);
                        ar.WriteDouble(zStroke[1]);
                    }
                }
            }
            return;
        }
        // Read into a scratch copy: a truncated record leaves the pattern as it was.
        const int32_t iId = static_cast<int32_t>(ar.ReadCompactUInt32());
        KxuString strName;
        ar >> strName;
        // A sub-pattern takes three doubles, a colour tag and a line count.
        std::vector<KxmHatchingSubpattern> vSubpatterns(st_ReadCount(ar, 26));
        for (KxmHatchingSubpattern& zSub : vSubpatterns) {
            zSub.dAngle = ar.ReadDouble();
            zSub.dPitch = ar.ReadDouble();
            zSub.dOffset = ar.ReadDouble();
            zSub.pColor = st_ReadColor(ar);
            // A line takes at least 17 bytes: two doubles of 8 bytes and one byte or more for its
            // stroke count.
            zSub.vLines.resize(st_ReadCount(ar, 17));
            for (KxmHatchingLinePattern& zLine : zSub.vLines) {
                zLine.dU = ar.ReadDouble();
                zLine.dV = ar.ReadDouble();
                // A stroke is two doubles, hence 16 bytes.
                zLine.vStrokes.resize(st_ReadCount(ar, 16));
                for (KxmHatchingStroke& zStroke : zLine.vStrokes) {
                    zStroke[0] = ar.ReadDouble();
                    zStroke[1] = ar.ReadDouble();
                }
            }
        }
        // Reached only once every read has succeeded. After the swap the scratch vector holds the
        // old sub-patterns and frees them on leaving.
        m_iId = iId;
        m_strName = strName;
        m_vSubpatterns.swap(vSubpatterns);
    });
}

} // namespace mox
