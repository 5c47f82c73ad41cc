// Transformation of the geometry that attributes keep as decimal text in
// their data records and neutral-format-2 properties.
#include "mox_model/object/KxmAttribute.h"

#include "mox_model/archive/KxmAttributeQox2PropertyUtil.h"
#include "mox_model/archive/MogTransform.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <cstring>
#include <string>

namespace mox {

namespace {

// What a triple of numbers stands for.
enum class st_Geometry { POINT, DIRECTION };

// A point takes the matrix's move and is divided by its weight. A direction takes no move and
// comes back with length 1, so 0 0 2 under a turn about z becomes 0 0 1.
void st_Transform(st_Geometry eGeometry, double dZeroTol, const double* adMatrix, const double* adIn, double* adOut)
{
    if (eGeometry == st_Geometry::POINT)
        MogTransformCoord(dZeroTol, adMatrix, adIn, adOut);
    else
        MogTransformDirection(dZeroTol, adMatrix, adIn, adOut);
}

// Three fields of 25 columns give 75 characters. Sixteen decimals make 17 significant digits,
// enough to read the same double back, and a finite value needs at most 24 columns, so a blank
// stays in front of each number and the text can be scanned again.
std::string st_FormatTriple(const double* ad)
{
    std::string str;
    mog_sprintf(str, "%25.16E%25.16E%25.16E", ad[0], ad[1], ad[2]);
    return str;
}

// Five blanks fill a 75-character triple up to 80 columns, so the next triple starts on a record
// boundary.
const char* const SEPARATOR = "     ";

// The transformation of one attribute; each step logs its own failure and
// leaves the value it worked on unchanged.
class st_Transformer {
public:
    // The caller must have checked adMatrix for null, because sixteen doubles are copied from it
    // here. The attribute type is read once and fixes the mode in which property values are read
    // later.
    st_Transformer(KxmAttribute* pzAttr, double dZeroTol, const double* adMatrix)
        : m_pzAttr(pzAttr), m_dZeroTol(dZeroTol)
    {
        std::memcpy(m_adMatrix, adMatrix, sizeof(m_adMatrix));
        m_iReadMode = KxmEnumAttributeType(pzAttr->GetAttributeType()).IsKeep1LineLengthOfAttributeProperty() ? 1 : 0;
    }

    // Rewrites one record, counted from 0. The index and the number count are checked before the
    // write at the end, so a missing record or a text like 1 2 is logged and nothing is changed.
    // Text after the third number is dropped.
    void TransformQox2Data(int32_t iData, st_Geometry eGeometry)
    {
        KXU_GUARD_RC("st_Transformer::TransformQox2Data", false, [&] {
            KXU_ASSERT(iData < m_pzAttr->GetQox2DataLength());
            KxuString strText = m_pzAttr->GetQox2DataAt(iData);
            double adIn[3];
            const int iRcF = mog_sscanf(strText.GetString().c_str(), "%lf%lf%lf", &adIn[0], &adIn[1], &adIn[2]);
            KXU_ASSERT(iRcF == 3);
            double adOut[3];
            st_Transform(eGeometry, m_dZeroTol, m_adMatrix, adIn, adOut);
            m_pzAttr->SetQox2DataAt(iData, CurrentModeText(st_FormatTriple(adOut)));
            return true;
        });
    }

    // iKeyMode applies to the write; reading uses m_iReadMode. A key with no pair is no failure,
    // as the walk then visits nothing. With several pairs a bad value ends the walk, while pairs
    // rewritten before it keep their new text.
    void TransformQox2Property(const char* acKey, int32_t iKeyMode, bool bFirstOnly, st_Geometry eGeometry)
    {
        KXU_GUARD_RC("st_Transformer::TransformQox2Property", false, [&] {
            ForEachProperty(acKey, bFirstOnly, [&](uint64_t i, const KxuString& strKey, const std::string& strValue) {
                double adIn[3];
                const int iRcF = mog_sscanf(strValue.c_str(), "%lf%lf%lf", &adIn[0], &adIn[1], &adIn[2]);
                KXU_ASSERT(iRcF == 3);
                double adOut[3];
                st_Transform(eGeometry, m_dZeroTol, m_adMatrix, adIn, adOut);
                m_pzAttr->SetQox2PropertyAt(i, strKey, CurrentModeText(st_FormatTriple(adOut)), iKeyMode);
            });
            return true;
        });
    }

    // The six numbers are two triples, each with its own kind. Both are transformed before the
    // write, so a failure in the second also keeps the first as it was. The new text has 75 + 5 +
    // 75 = 155 characters.
    void TransformQox2Property2Vector(const char* acKey, int32_t iKeyMode, bool bFirstOnly,
                                      st_Geometry eFirst, st_Geometry eSecond)
    {
        KXU_GUARD_RC("st_Transformer::TransformQox2Property2Vector", false, [&] {
            ForEachProperty(acKey, bFirstOnly, [&](uint64_t i, const KxuString& strKey, const std::string& strValue) {
                double adIn[6];
                const int iRcF = mog_sscanf(strValue.c_str(), "%lf%lf%lf%lf%lf%lf", &adIn[0], &adIn[1], &adIn[2],
                                            &adIn[3], &adIn[4], &adIn[5]);
                KXU_ASSERT(iRcF == 6);
                double adOut[6];
                st_Transform(eFirst, m_dZeroTol, m_adMatrix, adIn, adOut);
                st_Transform(eSecond, m_dZeroTol, m_adMatrix, adIn + 3, adOut + 3);
                const std::string strNew = st_FormatTriple(adOut) + SEPARATOR + st_FormatTriple(adOut + 3);
                m_pzAttr->SetQox2PropertyAt(i, strKey, CurrentModeText(strNew), iKeyMode);
            });
            return true;
        });
    }

    // Each inner call has its own guard, so an unreadable POSI is logged there and DIRC, NORM and
    // ARWPOSI still run. bAllArrows is inverted because the inner call asks whether to stop after
    // the first pair.
    void TransformQox2PmiData(int32_t iKeyMode, bool bAllArrows)
    {
        KXU_GUARD_RC("st_Transformer::TransformQox2PmiData", false, [&] {
            TransformQox2Property("POSI", iKeyMode, true, st_Geometry::POINT);
            TransformQox2Property("DIRC", iKeyMode, true, st_Geometry::DIRECTION);
            TransformQox2Property("NORM", iKeyMode, true, st_Geometry::DIRECTION);
            TransformQox2Property("ARWPOSI", iKeyMode, !bAllArrows, st_Geometry::POINT);
            return true;
        });
    }

    // A WITNESS value holds ten numbers: a point, a direction, two reals and two integers. The
    // last four are not transformed and are written back with the values read.
    void TransformDimWitness(int32_t iKeyMode)
    {
        KXU_GUARD_RC("st_Transformer::TransformDimWitness", false, [&] {
            ForEachProperty("WITNESS", false, [&](uint64_t i, const KxuString& strKey, const std::string& strValue) {
                double adIn[8];
                int32_t aiFlag[2] = {0, 0};
                const int iRcF = mog_sscanf(strValue.c_str(), "%lf%lf%lf%lf%lf%lf%lf%lf%" SCNd32 "%" SCNd32,
                                            &adIn[0], &adIn[1], &adIn[2], &adIn[3], &adIn[4], &adIn[5], &adIn[6],
                                            &adIn[7], &aiFlag[0], &aiFlag[1]);
                KXU_ASSERT(iRcF == 10);
                double adOut[6];
                MogTransformCoord(m_dZeroTol, m_adMatrix, adIn, adOut);
                MogTransformDirection(m_dZeroTol, m_adMatrix, adIn + 3, adOut + 3);
                std::string strNew;
                // The columns are 75 + 5 + 75 + 5 + 50 = 210, then 30 blanks, so the two integers
                // start at offset 240, the fourth 80-column record, and the text ends at 256.
                mog_sprintf(strNew,
                            "%25.16E%25.16E%25.16E     %25.16E%25.16E%25.16E     %25.16E%25.16E"
                            "                              %8" PRId32 "%8" PRId32,
                            adOut[0], adOut[1], adOut[2], adOut[3], adOut[4], adOut[5], adIn[6], adIn[7],
                            aiFlag[0], aiFlag[1]);
                m_pzAttr->SetQox2PropertyAt(i, strKey, CurrentModeText(strNew), iKeyMode);
            });
            return true;
        });
    }

    // The first 2D_FRAME is a point followed by two directions; all nine numbers must be read
    // before anything is written.
    void TransformPolyline2DFrame()
    {
        KXU_GUARD_RC("st_Transformer::TransformPolyline2DFrame", false, [&] {
            ForEachProperty("2D_FRAME", true, [&](uint64_t i, const KxuString& strKey, const std::string& strValue) {
                double adIn[9];
                const int iRcF = mog_sscanf(strValue.c_str(), "%lf%lf%lf%lf%lf%lf%lf%lf%lf", &adIn[0], &adIn[1],
                                            &adIn[2], &adIn[3], &adIn[4], &adIn[5], &adIn[6], &adIn[7], &adIn[8]);
                KXU_ASSERT(iRcF == 9);
                double adOut[9];
                MogTransformCoord(m_dZeroTol, m_adMatrix, adIn, adOut);
                MogTransformDirection(m_dZeroTol, m_adMatrix, adIn + 3, adOut + 3);
                MogTransformDirection(m_dZeroTol, m_adMatrix, adIn + 6, adOut + 6);
                const std::string strNew = st_FormatTriple(adOut) + SEPARATOR + st_FormatTriple(adOut + 3) +
                                           SEPARATOR + st_FormatTriple(adOut + 6);
                m_pzAttr->SetQox2PropertyAt(i, strKey, CurrentModeText(strNew), 0);
            });
            return true;
        });
    }

    void TransformPolyline3DPolyline()
    {
        KXU_GUARD_RC("st_Transformer::TransformPolyline3DPolyline", false, [&] {
            const size_t nRecord = KxmAttributeQox2PropertyUtil::RECORD_LENGTH;
            ForEachProperty("3D_POLYLN", false, [&](uint64_t i, const KxuString& strKey, const std::string& strValue) {
                // 80-column records; the first is the header.
                std::string strNew = strValue;
                // This counts the header too: a header and two points make 240 characters, so
                // nPoints is 3 and k runs over 1 and 2. A header alone gives 1 and no pass. A tail
                // shorter than a record is not counted and stays as it was.
                const size_t nPoints = strValue.size() / nRecord;
                for (size_t k = 1; k < nPoints; ++k) {
                    // Each record is read on its own, so that a short one never
                    // takes numbers of the next.
                    const std::string strRecord = strValue.substr(k * nRecord, nRecord);
                    double adIn[3];
                    const int iRcF = mog_sscanf(strRecord.c_str(), "%lf%lf%lf", &adIn[0], &adIn[1], &adIn[2]);
                    KXU_ASSERT(iRcF == 3);
                    double adOut[3];
                    MogTransformCoord(m_dZeroTol, m_adMatrix, adIn, adOut);
                    // Triple plus separator is exactly 80 characters, so the length is kept and
                    // the offsets of later records stay valid.
                    strNew.replace(k * nRecord, nRecord, st_FormatTriple(adOut) + SEPARATOR);
                }
                // Written once after the loop, so one unreadable point keeps the whole stored
                // value, including the points before it.
                m_pzAttr->SetQox2PropertyAt(i, strKey, CurrentModeText(strNew), 0);
            });
            return true;
        });
    }

private:
    static KxuString CurrentModeText(const std::string& str)
    {
        return KxuString(str, KxuString::GetCurrentCharSetMode());
    }

    // Calls fnVisit with index, key and value (read in the type's mode) of
    // each pair with the key, in order.
    template <class F>
    void ForEachProperty(const char* acKey, bool bFirstOnly, F&& fnVisit)
    {
        const KxuString strKey = CurrentModeText(acKey);
        // An exception from fnVisit leaves this loop for the guard of the calling step, so later
        // pairs are not visited.
        for (uint64_t i : m_pzAttr->FindQox2Property(strKey)) {
            KxuString strValue;
            m_pzAttr->GetQox2PropertyAt(i, m_iReadMode, nullptr, &strValue);
            fnVisit(i, strKey, std::string(strValue.GetString()));
            if (bFirstOnly)
                break;
        }
    }

    // Not owned; the attribute must outlive the transformer, which OnPostTransformProperties keeps
    // on its stack.
    KxmAttribute* m_pzAttr;
    double m_dZeroTol;
    double m_adMatrix[16];
    int32_t m_iReadMode;
};

} // namespace

// Picks the steps by attribute type. A step swallows its own failure after logging it, so the
// remaining steps run and the caller sees no error. A null matrix is different: this guard logs it
// and lets the exception pass.
void KxmAttribute::OnPostTransformProperties(double dZeroTol, const double* adMatrix)
{
    KXU_GUARD("KxmAttribute::OnPostTransformProperties", [&] {
        KXU_ASSERT(adMatrix != NULL);
        st_Transformer zTransformer(this, dZeroTol, adMatrix);
        switch (m_iAttributeType) {
        case 1:
            zTransformer.TransformQox2Data(2, st_Geometry::POINT);
            zTransformer.TransformQox2Data(3, st_Geometry::DIRECTION);
            zTransformer.TransformQox2Data(4, st_Geometry::DIRECTION);
            zTransformer.TransformQox2Data(5, st_Geometry::DIRECTION);
            break;
        case 6:
        case 21:
        case 22:
            zTransformer.TransformQox2PmiData(1, true);
            break;
        case 7:
            zTransformer.TransformQox2Property("POSI", 0, true, st_Geometry::POINT);
            zTransformer.TransformQox2Property("DIREC", 0, true, st_Geometry::DIRECTION);
            zTransformer.TransformQox2Property2Vector("PLANE", 0, true, st_Geometry::POINT, st_Geometry::DIRECTION);
            zTransformer.TransformQox2Property2Vector("TXTPLANE", 0, true, st_Geometry::DIRECTION,
                                                      st_Geometry::DIRECTION);
            zTransformer.TransformQox2Property("CIRCLE_CENTER", 0, true, st_Geometry::POINT);
            zTransformer.TransformDimWitness(0);
            break;
        case 8:
        case 35:
            zTransformer.TransformQox2PmiData(0, true);
            break;
        case 10:
            zTransformer.TransformQox2PmiData(1, false);
            break;
        case 17:
            zTransformer.TransformQox2Data(0, st_Geometry::POINT);
            break;
        case 25:
            zTransformer.TransformPolyline2DFrame();
            zTransformer.TransformPolyline3DPolyline();
            break;
        // Types without a case keep their data and properties, with nothing logged.
        default:
            break;
        }
    });
}

} // namespace mox
