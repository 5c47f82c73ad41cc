/*
 * Gathers an element's stored volume, surface area and centre of gravity into a small tree of log
 * entities and later turns the tree into XML text. CreateInstance copies the values into the tree,
 * so Serialize does not go back to the stored mass properties. The text grows from the inside out:
 * WriteValue gives the number, the property wraps it in a tag, and the container joins the tags
 * and writes them in one piece. A failed property costs its own tag alone, while a failed element
 * entity leaves an empty container and the result 1.
 */
#include "vuq_file/log/processing/KfiMassPropertyLogEntity.h"

#include "vuq_file/log/processing/KfiBrepElementLogEntity.h"
#include "vuq_file/log/processing/KfiElementLogEntity.h"
#include "vuq_file/log/processing/ax_LogXMLUtil.h"

#include "vuq_element/conversion/ax_SetModelMassProperty.h"
#include "vuq_element/conversion/ax_VuqEntityUtil.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <memory>
#include <ostream>
#include <sstream>
#include <string>

namespace vuq {

namespace {

// The container returns 1 when its element entity fails. The 99 stands for a caught exception, in
// the container and in a single property.
enum : int32_t { KFI_RC_ELEMENT = 1, KFI_RC_EXCEPTION = 99 };
// No length is passed to the two type-name converters, so 33 and 16 have to hold their longest
// name with its terminator.
enum : int { KFI_MASS_TYPE_SIZE = 33, KFI_INFO_TYPE_SIZE = 16, KFI_COORDINATE_SIZE = 128 };

const char* const s_acSource = "src/vuq_file/KfiMassPropertyLogEntity";

// The stream is tested after the write, so a stream that had failed before is noticed too. The
// exception becomes the 99 of the calling Serialize.
void st_Write(std::ostream& os, const std::string& str)
{
    os.write(str.data(), static_cast<std::streamsize>(str.size()));
    if (!os)
        throw KxuRuntimeErrorWithMsg("the stream refused the text", __FILE__, __LINE__);
}

} // namespace

KfiOneMassPropertyLogEntity::~KfiOneMassPropertyLogEntity() = default;

// The log version has no name here because the text does not depend on it. The tag is complete in
// a string before the stream is touched, so a failing converter or WriteValue leaves os as it was.
int32_t KfiOneMassPropertyLogEntity::Serialize(std::ostream& os, const int32_t&)
{
    return KxuLogReturn("KfiOneMassPropertyLogEntity::Serialize", static_cast<int32_t>(KFI_RC_EXCEPTION), s_acSource,
                        __LINE__, [&] {
                            char acMassType[KFI_MASS_TYPE_SIZE] = {0};
                            if (ax_ConvertMassPropertyType2TypeString(m_iMassType, acMassType) != 0)
                                throw KxuRuntimeErrorWithMsg("ax_ConvertMassPropertyType2TypeString", __FILE__,
                                                             __LINE__);
                            char acInfoType[KFI_INFO_TYPE_SIZE] = {0};
                            if (ax_ConvertLogInformationType2String(m_iInfoType, acInfoType) != 0)
                                throw KxuRuntimeErrorWithMsg("ax_ConvertLogInformationType2String", __FILE__,
                                                             __LINE__);
                            // WriteValue is the one step in which the scalar and the coordinate
                            // class differ; its text is collected here to be put between the
                            // quotes.
                            std::ostringstream osValue;
                            WriteValue(osValue);
                            // The names are fixed texts and need no escaping.
                            std::string str = "<MassProperty";
                            str += std::string(" massType=\"") + acMassType + "\"";
                            str += std::string(" entityInfoType=\"") + acInfoType + "\"";
                            str += " propertyValue=\"" + osValue.str() + "\"";
                            str += " />\n";
                            st_Write(os, str);
                            return static_cast<int32_t>(0);
                        });
}

void KfiScalarMassPropertyLogEntity::WriteValue(std::ostream& os)
{
    // Six decimals are written: 2 becomes 2.000000 and 0.0000001 becomes 0.000000.
    std::string str;
    if (mog_sprintf(str, "%lf", m_dValue) < 0)
        throw KxuRuntimeErrorWithMsg("mog_sprintf", __FILE__, __LINE__);
    os << str;
}

void KfiCoordinateMassPropertyLogEntity::WriteValue(std::ostream& os)
{
    // The three numbers share this buffer: the point 1, 2.5, -3 gives
    // (1.000000,2.500000,-3.000000).
    char acText[KFI_COORDINATE_SIZE] = {0};
    if (mog_sprintf(acText, "(%lf,%lf,%lf)", m_adPoint[0], m_adPoint[1], m_adPoint[2]) < 0)
        throw KxuRuntimeErrorWithMsg("mog_sprintf", __FILE__, __LINE__);
    os << acText;
}

// The members are plain pointers, so they are freed here, also for a half-built instance that
// CreateInstance gives up. Deleting a null m_pzElement does nothing.
KfiMassPropertyLogEntity::~KfiMassPropertyLogEntity()
{
    delete m_pzElement;
    for (KfiOneMassPropertyLogEntity* p : m_vpzProperty)
        delete p;
}

// The caller owns the result. The loops fix the order of the properties, and with it the order of
// the tags written later.
KfiMassPropertyLogEntity* KfiMassPropertyLogEntity::CreateInstance(AX_ELEMENT* pzElm)
{
    return KxuLogRethrow("KfiMassPropertyLogEntity::CreateInstance", s_acSource, __LINE__,
                         [&]() -> KfiMassPropertyLogEntity* {
                             KXU_ASSERT(pzElm != 0);
                             // Frees the instance and what is attached to it when a later step
                             // throws or no property is found.
                             std::unique_ptr<KfiMassPropertyLogEntity> pz(new KfiMassPropertyLogEntity);
                             pz->m_pzElement = KfiBrepElementLogEntity::CreateInstance(pzElm, true);
                             // Takes over a new property. pzOwned holds it while push_back can
                             // still throw and lets go once the vector has it, so it is neither
                             // lost nor deleted twice.
                             auto fnAdd = [&](KfiOneMassPropertyLogEntity* pzProperty) {
                                 std::unique_ptr<KfiOneMassPropertyLogEntity> pzOwned(pzProperty);
                                 pz->m_vpzProperty.push_back(pzOwned.get());
                                 pzOwned.release();
                             };
                             for (int iMassType : {AX_LOG_MASS_PROPERTY_TYPE_VOLUME,
                                                   AX_LOG_MASS_PROPERTY_TYPE_SURFACE_AREA}) {
                                 for (int iInfoType : {AX_LOG_INFO_ORIGINAL, AX_LOG_INFO_TARGET}) {
                                     // Starting at -1 means that a call which leaves dValue alone
                                     // is read as no value.
                                     double dValue = -1.0;
                                     if (ax_GetElementScalarMassProperty(pzElm, iMassType,
                                                                         iInfoType == AX_LOG_INFO_TARGET, &dValue) != 0)
                                         throw KxuRuntimeErrorWithMsg("ax_GetElementScalarMassProperty", __FILE__,
                                                                      __LINE__);
                                     // Zero is a real value and is kept. A negative number is left
                                     // out, and so is NaN, for which the comparison is false.
                                     if (dValue >= 0.0)
                                         fnAdd(new KfiScalarMassPropertyLogEntity(iInfoType, iMassType, dValue));
                                 }
                             }
                             for (int iInfoType : {AX_LOG_INFO_ORIGINAL, AX_LOG_INFO_TARGET}) {
                                 double adPoint[3] = {0.0, 0.0, 0.0};
                                 // Any coordinates can be a valid point, so a flag and not a
                                 // special number tells whether one is stored.
                                 int bFound = 0;
                                 if (ax_GetElementCoordinateMassProperty(pzElm, AX_LOG_MASS_PROPERTY_TYPE_GRAVITY_POINT,
                                                                         iInfoType == AX_LOG_INFO_TARGET, &bFound,
                                                                         adPoint) != 0)
                                     throw KxuRuntimeErrorWithMsg("ax_GetElementCoordinateMassProperty", __FILE__,
                                                                  __LINE__);
                                 if (bFound != 0)
                                     fnAdd(new KfiCoordinateMassPropertyLogEntity(
                                         iInfoType, AX_LOG_MASS_PROPERTY_TYPE_GRAVITY_POINT, adPoint));
                             }
                             // The element's entity already exists at this point; pz deletes it
                             // when null is returned.
                             if (pz->m_vpzProperty.empty())
                                 return nullptr;
                             return pz.release();
                         });
}

// The element is formed in a buffer and reaches the stream whole, so that
// a failure never leaves it open.
int32_t KfiMassPropertyLogEntity::Serialize(std::ostream& os, const int32_t& iLogVersion)
{
    static const char* const acName = "KfiMassPropertyLogEntity::Serialize";
    return KxuLogReturn(acName, static_cast<int32_t>(KFI_RC_EXCEPTION), s_acSource, __LINE__, [&] {
        // Without an element entity not even the container tag is written, and the result is
        // success.
        if (m_pzElement == nullptr)
            return static_cast<int32_t>(0);
        int32_t iResult = 0;
        std::ostringstream osEntity;
        osEntity << "<MassProperties>\n";
        // A buffer of its own lets the half-written text of a failed element be dropped.
        std::ostringstream osElement;
        const int32_t iElement = m_pzElement->Serialize(osElement, iLogVersion);
        if (iElement != 0) {
            ax_ErrorPush(acName, iElement, "KfiElementLogEntity::Serialize", __FILE__, __LINE__);
            // There is no early return, so the stream still gets the opening and the closing tag
            // with nothing between them.
            iResult = KFI_RC_ELEMENT;
        } else {
            osEntity << osElement.str();
            for (KfiOneMassPropertyLogEntity* p : m_vpzProperty) {
                // The same buffering for a single property: a failed one is dropped with a warning
                // and iResult stays 0. When the second of four fails, three tags are written.
                std::ostringstream osProperty;
                const int32_t iRc = p->Serialize(osProperty, iLogVersion);
                if (iRc != 0)
                    ax_Warn(acName, iRc, "KfiOneMassPropertyLogEntity::Serialize");
                else
                    osEntity << osProperty.str();
            }
        }
        osEntity << "</MassProperties>\n";
        st_Write(os, osEntity.str());
        return iResult;
    });
}

} // namespace vuq
