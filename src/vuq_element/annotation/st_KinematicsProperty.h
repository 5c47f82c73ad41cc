// The property handlers behind the kinematics functions: one constant
// handler per property of a mechanism, joint or rigid group. Every datum is
// a property of the element's format-3 attribute under "$" and the property
// name (a per-axis or per-actuation property appends its selector's
// suffix); no attribute type is checked. Each operation logs its failure
// under its interface name and returns 99; everything else returns 0.
#ifndef ST_KINEMATICS_PROPERTY_H
#define ST_KINEMATICS_PROPERTY_H

#include "vuq_element/annotation/KelKinematics.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"
#include "vuq_element/annotation/q3_ResultCode.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace vuq {

// Three doubles with the type code they are stored under: the point and
// direction setters fill the code, the getters pass 0 (the read ignores it).
struct FloatingPoint3 {
    // Passed on as the property type when WritePoint3 stores the values; it is the only difference
    // between storing a point and storing a direction.
    uint32_t uType;
    // Borrowed from the caller, with room for three doubles: setters read them, getters write
    // them. Copying the struct copies only the pointer.
    double* adValue;
};

// The key suffix of a selector; values without a name add nothing.
inline const char* st_KinematicsSuffix(KelKinematicsAxis eAxis)
{
    // There is no default label; a value outside the enumeration falls through to the empty suffix
    // and so addresses the same key as the property without a selector.
    switch (eAxis) {
    case KEL_KINEMATICS_AXIS_X:
        return "X";
    case KEL_KINEMATICS_AXIS_Y:
        return "Y";
    case KEL_KINEMATICS_AXIS_Z:
        return "Z";
    }
    return "";
}

// The overload is chosen by the selector's type, so a handler calls the same name for axes and
// actuations. A property P gets the keys "$PLength" and "$PAngle".
inline const char* st_KinematicsSuffix(KelKinematicsActuationType eType)
{
    switch (eType) {
    case KEL_KINEMATICS_ACTUATION_LENGTH:
        return "Length";
    case KEL_KINEMATICS_ACTUATION_ANGLE:
        return "Angle";
    }
    return "";
}

// The attribute behind a handle; a null handle, a handle of no attribute
// and one whose attribute is gone raise.
inline mox::KxmSmartPtr<mox::KxmAttribute> st_KinematicsAttribute(_AX_ATTRIBUTE* pzAttr)
{
    // The null test stands before the lookup, and each operation calls this function first, so a
    // bad handle is reported before any output is touched.
    if (pzAttr == nullptr)
        throw KxuRuntimeError("pzAttr", __FILE__, __LINE__);
    mox::KxmSmartPtr<mox::KxmAttribute> pz =
        KelElementCast::GetQox3Attribute(reinterpret_cast<AX_ELEMENT*>(pzAttr));
    // A smart pointer may still hold an object that the model has already deleted; both cases are
    // refused alike, so callers get a live attribute or an exception.
    if (pz.IsNull() || pz->IsDeletedObject())
        throw KxuRuntimeError("pzAttr", __FILE__, __LINE__);
    return pz;
}

// The way back from st_KinematicsAttribute: used where a stored attribute is handed out as a
// legacy handle.
inline _AX_ATTRIBUTE* st_KinematicsHandle(const mox::KxmSmartPtr<mox::KxmAttribute>& pz)
{
    return reinterpret_cast<_AX_ATTRIBUTE*>(KelElementCast::GetQox2Attribute(pz));
}

// Removes the key's value or, failing that, its relations; an absent key is
// no error. Logs its own failures.
inline int st_RemoveKey(_AX_ATTRIBUTE* pzAttr, const std::string& strKey)
{
    // The lookup runs inside the guard, so a bad handle comes back as 99 and not as an exception.
    return KXU_GUARD_RC("st_RemoveKey", Q3_RC_INTERNAL, [&] {
        const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_KinematicsAttribute(pzAttr);
        // Nothing is read back from this call, so a removed key and an absent one both end in
        // Q3_RC_OK.
        pz->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(strKey.c_str()));
        return Q3_RC_OK;
    });
}

// How the entries of a relation list go in and come out, per value type.
template <class T>
struct KinematicsListEntry;

// Attributes come in as legacy handles but are stored as elements, so both directions convert.
// COUNT_CHECK is the text that WriteList reports when the count is not positive.
template <>
struct KinematicsListEntry<_AX_ATTRIBUTE*> {
    static constexpr const char* COUNT_CHECK = "iRelAttrNum > 0";
    // A null handle skips the lookup and leaves pzAttr null, so it is refused by the same test as
    // a handle without a live attribute.
    static mox::KxmSmartPtr<mox::KxmElement> In(_AX_ATTRIBUTE* pz)
    {
        mox::KxmSmartPtr<mox::KxmAttribute> pzAttr;
        if (pz != nullptr)
            pzAttr = KelElementCast::GetQox3Attribute(reinterpret_cast<AX_ELEMENT*>(pz));
        if (pzAttr.IsNull() || pzAttr->IsDeletedObject())
            throw KxuRuntimeError("pzElement.IsNull()", __FILE__, __LINE__);
        return mox::KxmSmartPtr<mox::KxmElement>(pzAttr);
    }
    // An entry that is no attribute gives null instead of an error, so one foreign entry does not
    // spoil the reading of a list.
    static _AX_ATTRIBUTE* Out(const mox::KxmSmartPtr<mox::KxmElement>& pz)
    {
        mox::KxmSmartPtr<mox::KxmAttribute> pzAttr;
        return pz.DynamicCast(pzAttr) ? st_KinematicsHandle(pzAttr) : nullptr;
    }
};

// Elements are stored as they are; only the incoming pointer needs checking, and nothing has to be
// cast on the way out.
template <>
struct KinematicsListEntry<mox::KxmElement*> {
    static constexpr const char* COUNT_CHECK = "iElemNum > 0";
    static mox::KxmSmartPtr<mox::KxmElement> In(mox::KxmElement* p)
    {
        return mox::KxmSmartPtr<mox::KxmElement>(q3_RequireObject(p, "pzElement.IsNull()", "pzElement"));
    }
    // A bare pointer: the smart pointers that ReadList holds are gone when it returns, so the
    // caller must rely on something else, such as the relation itself, to keep the element alive.
    static mox::KxmElement* Out(const mox::KxmSmartPtr<mox::KxmElement>& pz) { return pz.Get(); }
};

// Occurrences share the element storage: In widens them to elements and Out narrows them again,
// with null for an element that is no occurrence. The pointer handed out is bare here too.
template <>
struct KinematicsListEntry<mox::KxmOccurrence*> {
    static constexpr const char* COUNT_CHECK = "iOccurrenceNum > 0";
    static mox::KxmSmartPtr<mox::KxmElement> In(mox::KxmOccurrence* p)
    {
        return mox::KxmSmartPtr<mox::KxmElement>(q3_RequireObject(p, "pzOccurrence", "pzOccurrence"));
    }
    static mox::KxmOccurrence* Out(const mox::KxmSmartPtr<mox::KxmElement>& pz)
    {
        mox::KxmSmartPtr<mox::KxmOccurrence> pzOcc;
        return pz.DynamicCast(pzOcc) ? pzOcc.Get() : nullptr;
    }
};

// What every handler shares: its names, the key and the catch-log boundary.
class KinematicsPropertyHandlerBase {
public:
    // The values index m_astrName and the verb texts in the constructor, so the order must be the
    // same in all three places.
    enum Verb { SET = 0, GET = 1, REMOVE = 2 };

    // Builds the log names once: "KinematicsJoint" and "Name" give "q3_SetKinematicsJointName",
    // "q3_GetKinematicsJointName" and "q3_RemoveKinematicsJointName". The element part goes into
    // these names only; the key is "$Name" for whatever element the handler is made.
    KinematicsPropertyHandlerBase(const char* acElement, const char* acProperty)
        : m_strElement(acElement), m_strProperty(acProperty)
    {
        static const char* const s_aacVerb[] = {"Set", "Get", "Remove"};
        for (int i = 0; i < 3; ++i)
            m_astrName[i] = std::string("q3_") + s_aacVerb[i] + m_strElement + m_strProperty;
    }

    // Refers to a string inside the handler, so it must not be kept longer than the handler.
    const std::string& GetInterfaceName(Verb eVerb) const { return m_astrName[eVerb]; }
    // The suffix follows the property name without a separator: a property P with the suffix "X"
    // gives "$PX".
    std::string GetKey(const char* acSuffix = "") const { return "$" + m_strProperty + acSuffix; }

protected:
    // The interface name of the verb, or the operation's own text when the
    // handler has none.
    const char* LogName(Verb eVerb, const char* acOperation) const
    {
        // The returned pointer belongs to a member string, so it stays valid while the operation
        // runs.
        return m_astrName[eVerb].empty() ? acOperation : m_astrName[eVerb].c_str();
    }
    // Every operation puts its argument checks inside the body, so a failed Require, a bad handle
    // and an exception from the object model all end as a log entry under this name and the code
    // 99.
    template <class F>
    int Run(Verb eVerb, const char* acOperation, F&& body) const
    {
        return KXU_GUARD_RC(LogName(eVerb, acOperation), Q3_RC_INTERNAL, body);
    }

    // ---- Single values ----
    template <class V>
    int ReadNumber(_AX_ATTRIBUTE* pzAttr, const std::string& strKey, V* pVal, int* pbOK) const
    {
        // *pbOK is cleared only after the handle and both pointers have passed. On a 99 from one
        // of these checks it therefore keeps its old value, and the caller has to test the return
        // code before the flag.
        return Run(GET, "PropertyHandler::GetProperty", [&] {
            const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_KinematicsAttribute(pzAttr);
            Require(pVal != nullptr, "pVal");
            Require(pbOK != nullptr, "pbOK");
            *pbOK = 0;
            // Through a local value: the caller's output is written only
            // when the key holds one.
            bool bFound = false;
            // Value-initialised, so it is defined even when the read below finds nothing.
            V value{};
            // double has its own accessor; every other V is an enumeration kept as a 32-bit
            // integer. The cast does not check the range, so a stored 14 comes out as a joint type
            // without a name.
            if constexpr (std::is_same_v<V, double>) {
                bFound = pz->GetFloatingPointProperty(strKey.c_str(), &value);
            } else {
                int32_t i = 0;
                bFound = pz->GetIntegerProperty(strKey.c_str(), &i);
                value = static_cast<V>(i);
            }
            if (bFound) {
                *pVal = value;
                *pbOK = 1;
            }
            return Q3_RC_OK;
        });
    }
    // Writes without reading first, so an earlier value under the key needs no removal by the
    // caller.
    template <class V>
    int WriteNumber(_AX_ATTRIBUTE* pzAttr, const std::string& strKey, V value) const
    {
        return Run(SET, "PropertyHandler::SetProperty", [&] {
            const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_KinematicsAttribute(pzAttr);
            // Must make the same choice as ReadNumber: the value is read back through the accessor
            // that matches the one used here.
            if constexpr (std::is_same_v<V, double>)
                pz->SetFloatingPointProperty(strKey.c_str(), value);
            else
                pz->SetIntegerProperty(strKey.c_str(), static_cast<int32_t>(value));
            return Q3_RC_OK;
        });
    }
    // The struct arrives by value but its pointer is the caller's, so the result is still seen
    // outside. Its type code is not looked at.
    int ReadPoint3(_AX_ATTRIBUTE* pzAttr, const std::string& strKey, FloatingPoint3 zVal, int* pbOK) const
    {
        return Run(GET, "PropertyHandler::GetProperty", [&] {
            const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_KinematicsAttribute(pzAttr);
            Require(zVal.adValue != nullptr, "adValue");
            Require(pbOK != nullptr, "pbOK");
            *pbOK = 0;
            // The read goes into a local array, so the caller's three values stay as they were
            // when the property is absent.
            double ad[3];
            if (pz->GetFloatingPoint3Property(strKey.c_str(), ad)) {
                // Exactly three doubles are copied, 24 bytes with 8-byte doubles; a shorter
                // caller's array would be overrun.
                std::memcpy(zVal.adValue, ad, sizeof(ad));
                *pbOK = 1;
            }
            return Q3_RC_OK;
        });
    }
    // The type code is converted but not checked here, so the setter that fills FloatingPoint3 is
    // responsible for it.
    int WritePoint3(_AX_ATTRIBUTE* pzAttr, const std::string& strKey, const double* adValue, uint32_t uType) const
    {
        return Run(SET, "PropertyHandler::SetProperty", [&] {
            const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_KinematicsAttribute(pzAttr);
            Require(adValue != nullptr, "adValue");
            pz->SetFloatingPoint3Property(strKey.c_str(), adValue, mox::KxmEnumPropertyType(uType));
            return Q3_RC_OK;
        });
    }

    // ---- Texts ----
    int ReadText(_AX_ATTRIBUTE* pzAttr, const std::string& strKey, char** ppcText, int* pnLength, int* pbOK) const
    {
        // The caller gets its own copy of the text and owns the block. Unlike the length, *ppcText
        // is not reset when there is no text, so a caller should start it at null.
        return Run(GET, "PropertyHandler::GetProperty", [&] {
            const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_KinematicsAttribute(pzAttr);
            Require(ppcText != nullptr, "ppcText");
            Require(pnLength != nullptr, "pnLength");
            Require(pbOK != nullptr, "pbOK");
            *pbOK = 0;
            // A caller that skips the found flag reads an empty text's length.
            *pnLength = 0;
            std::string str;
            // Leaves before the allocation: there is nothing to free when the found flag is 0.
            if (!pz->GetTextProperty(strKey.c_str(), &str))
                return Q3_RC_OK;
            void* pv = nullptr;
            // One byte more than the text for the terminator: "arm" takes 4 bytes and reports
            // length 3, an empty text takes 1 byte and reports 0.
            if (ax_calloc(str.size() + 1, 1, &pv) != 0 || pv == nullptr)
                throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
            // From here on nothing throws, so the new block always reaches the caller and cannot
            // be lost.
            std::memcpy(pv, str.c_str(), str.size() + 1);
            *ppcText = static_cast<char*>(pv);
            *pnLength = static_cast<int>(str.size());
            *pbOK = 1;
            return Q3_RC_OK;
        });
    }
    int WriteText(_AX_ATTRIBUTE* pzAttr, const std::string& strKey, const char* pcText) const
    {
        return Run(SET, "PropertyHandler::SetProperty", [&] {
            const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_KinematicsAttribute(pzAttr);
            // A null text is refused and does not clear the property; Remove does that.
            Require(pcText != nullptr, "pcText");
            pz->SetTextProperty(strKey.c_str(), pcText);
            return Q3_RC_OK;
        });
    }

    // ---- Relation lists ----
    template <class T>
    int ReadList(_AX_ATTRIBUTE* pzAttr, const std::string& strKey, T** paVal, int* piElemNum, int* pbOK) const
    {
        // Returns a new array with one slot per stored entry. When the list is absent, *paVal is
        // not written, so only the count and the flag may be relied on.
        return Run(GET, "PropertyHandler::GetProperty", [&] {
            const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_KinematicsAttribute(pzAttr);
            Require(paVal != nullptr, "paVal");
            Require(pbOK != nullptr, "pbOK");
            Require(piElemNum != nullptr, "piElemNum");
            *pbOK = 0;
            *piElemNum = 0;
            std::vector<mox::KxmSmartPtr<mox::KxmElement>> vecElement;
            // A list that exists but has no entries is reported like a missing one, so a found
            // list has at least one slot.
            if (!pz->GetElementPropertyAsElement(strKey.c_str(), nullptr, &vecElement) || vecElement.empty())
                return Q3_RC_OK;
            // Entries of another kind stay in place as null pointers.
            KutAutoPtr<T> aOut(vecElement.size());
            // Indices follow the stored order: of three entries with a foreign one in the middle,
            // the count is 3 and slot 1 is null, so callers must test each slot. aOut owns the
            // array until Detach hands it over after the loop.
            for (size_t i = 0; i < vecElement.size(); ++i)
                aOut[i] = KinematicsListEntry<T>::Out(vecElement[i]);
            *piElemNum = static_cast<int>(vecElement.size());
            *paVal = aOut.Detach();
            *pbOK = 1;
            return Q3_RC_OK;
        });
    }
    // The whole list is replaced. Every entry is checked before the old
    // list goes, and an entry the object model refuses on the way brings
    // the old list back, so a refused call leaves the property as it was.
    template <class T>
    int WriteList(_AX_ATTRIBUTE* pzAttr, const std::string& strKey, T const* apzElem, int nElem) const
    {
        return Run(SET, "PropertyHandler::SetProperty", [&] {
            const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_KinematicsAttribute(pzAttr);
            Require(apzElem != nullptr, "apzElem");
            // An empty list cannot be written, in line with ReadList, which treats one as absent;
            // clearing is the task of Remove. The check also makes the cast to size_t below valid.
            Require(nElem > 0, KinematicsListEntry<T>::COUNT_CHECK);
            std::vector<mox::KxmSmartPtr<mox::KxmElement>> vecElement;
            vecElement.reserve(static_cast<size_t>(nElem));
            // All entries are converted before the property is touched: if the third of three
            // handles is null, In raises here while the stored list is still complete.
            for (int i = 0; i < nElem; ++i)
                vecElement.push_back(KinematicsListEntry<T>::In(apzElem[i]));
            std::vector<mox::KxmSmartPtr<mox::KxmElement>> vecOld;
            // Kept for the way back. The result is not tested, as a missing property just leaves
            // vecOld empty. The smart pointers also hold the old elements while they are out of
            // the list.
            pz->GetElementPropertyAsElement(strKey.c_str(), nullptr, &vecOld);
            // The inserts below add to what is stored under the key, so without this removal the
            // old entries would remain in front of or among the new ones.
            if (q3_RemoveElementProperty(pz.Get(), strKey.c_str()) != 0)
                throw KxuRuntimeErrorWithMsg("q3_RemoveElementProperty", __FILE__, __LINE__);
            try {
                for (const mox::KxmSmartPtr<mox::KxmElement>& pzElement : vecElement)
                    pz->InsertElementProperty(strKey.c_str(), pzElement);
            } catch (...) {
                // Takes out the new entries that went in before the refusal; otherwise they would
                // mix with the restored ones. If the second of three inserts throws, one entry has
                // to go.
                q3_RemoveElementProperty(pz.Get(), strKey.c_str());
                // Each old entry has a guard of its own: one that cannot be put back is logged and
                // the others still follow, and no second exception replaces the one being handled.
                for (const mox::KxmSmartPtr<mox::KxmElement>& pzElement : vecOld)
                    KXU_GUARD_RC("PropertyHandler::SetProperty", 0, [&] {
                        pz->InsertElementProperty(strKey.c_str(), pzElement);
                        return 0;
                    });
                // The first exception goes on to Run, so the caller gets 99 even when the old list
                // is back in place.
                throw;
            }
            return Q3_RC_OK;
        });
    }
    // One attribute: a list that holds exactly one entry; anything else
    // reads as absent.
    int ReadOneAttribute(_AX_ATTRIBUTE* pzAttr, const std::string& strKey, _AX_ATTRIBUTE** pVal, int* pbOK) const
    {
        return Run(GET, "PropertyHandler::GetProperty", [&] {
            const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_KinematicsAttribute(pzAttr);
            Require(pVal != nullptr, "pVal");
            Require(pbOK != nullptr, "pbOK");
            *pbOK = 0;
            std::vector<mox::KxmSmartPtr<mox::KxmElement>> vecElement;
            // A property written with two or more attributes is thus reported as not found here
            // and must be read as a list. A single entry of another kind does count as found, but
            // gives a null handle.
            if (!pz->GetElementPropertyAsElement(strKey.c_str(), nullptr, &vecElement) || vecElement.size() != 1)
                return Q3_RC_OK;
            *pVal = KinematicsListEntry<_AX_ATTRIBUTE*>::Out(vecElement[0]);
            *pbOK = 1;
            return Q3_RC_OK;
        });
    }

    // The guard passes the code of st_RemoveKey on, so a failed removal still returns 99.
    int Remove(_AX_ATTRIBUTE* pzAttr, const std::string& strKey) const
    {
        // st_RemoveKey logs under its own name; nothing reaches this guard.
        return Run(REMOVE, "PropertyHandler::RemoveProperty", [&] { return st_RemoveKey(pzAttr, strKey); });
    }

    // The check text becomes the content of the exception and so names the refused argument in the
    // log.
    static void Require(bool bOk, const char* acCheck)
    {
        if (!bOk)
            throw KxuRuntimeError(acCheck, __FILE__, __LINE__);
    }

private:
    // Used for the log names only; no key and no check depends on it.
    std::string m_strElement;
    std::string m_strProperty;
    // Indexed by Verb and filled once by the constructor, so a constant handler can be used for
    // any number of calls.
    std::string m_astrName[3];
};

// One handler per property, by the property's value type.
template <class T>
class PropertyHandler;

// Each operation comes in a plain form and a form per axis. Set, get and remove must be called
// with the same selector, as "$P" and "$PX" are separate properties and neither stands in for the
// other.
template <>
class PropertyHandler<double> : public KinematicsPropertyHandlerBase {
public:
    using KinematicsPropertyHandlerBase::KinematicsPropertyHandlerBase;
    int SetProperty(_AX_ATTRIBUTE* pzAttr, double d) const { return WriteNumber(pzAttr, GetKey(), d); }
    int SetProperty(_AX_ATTRIBUTE* pzAttr, KelKinematicsAxis eAxis, double d) const
    {
        return WriteNumber(pzAttr, GetKey(st_KinematicsSuffix(eAxis)), d);
    }
    // Has no fallback from an axis: a value stored for one axis is not found by this form.
    int GetProperty(_AX_ATTRIBUTE* pzAttr, double* pVal, int* pbOK) const
    {
        return ReadNumber(pzAttr, GetKey(), pVal, pbOK);
    }
    int GetProperty(_AX_ATTRIBUTE* pzAttr, KelKinematicsAxis eAxis, double* pVal, int* pbOK) const
    {
        return ReadNumber(pzAttr, GetKey(st_KinematicsSuffix(eAxis)), pVal, pbOK);
    }
    int RemoveProperty(_AX_ATTRIBUTE* pzAttr) const { return Remove(pzAttr, GetKey()); }
    int RemoveProperty(_AX_ATTRIBUTE* pzAttr, KelKinematicsAxis eAxis) const
    {
        return Remove(pzAttr, GetKey(st_KinematicsSuffix(eAxis)));
    }
};

// The selector here is the actuation type. One handler can hold a plain text and a text each for
// length and angle, under three keys.
template <>
class PropertyHandler<char*> : public KinematicsPropertyHandlerBase {
public:
    using KinematicsPropertyHandlerBase::KinematicsPropertyHandlerBase;
    int SetProperty(_AX_ATTRIBUTE* pzAttr, const char* pcText) const { return WriteText(pzAttr, GetKey(), pcText); }
    int SetProperty(_AX_ATTRIBUTE* pzAttr, KelKinematicsActuationType eType, const char* pcText) const
    {
        return WriteText(pzAttr, GetKey(st_KinematicsSuffix(eType)), pcText);
    }
    // The text is a new block that the caller frees with ax_free; this holds for the selector form
    // as well.
    int GetProperty(_AX_ATTRIBUTE* pzAttr, char** ppcText, int* pnLength, int* pbOK) const
    {
        return ReadText(pzAttr, GetKey(), ppcText, pnLength, pbOK);
    }
    int GetProperty(_AX_ATTRIBUTE* pzAttr, KelKinematicsActuationType eType, char** ppcText, int* pnLength,
                    int* pbOK) const
    {
        return ReadText(pzAttr, GetKey(st_KinematicsSuffix(eType)), ppcText, pnLength, pbOK);
    }
    int RemoveProperty(_AX_ATTRIBUTE* pzAttr) const { return Remove(pzAttr, GetKey()); }
    int RemoveProperty(_AX_ATTRIBUTE* pzAttr, KelKinematicsActuationType eType) const
    {
        return Remove(pzAttr, GetKey(st_KinematicsSuffix(eType)));
    }
};

// The single form and the list form share one key, so writing through either replaces what the
// other wrote.
template <>
class PropertyHandler<_AX_ATTRIBUTE*> : public KinematicsPropertyHandlerBase {
public:
    using KinematicsPropertyHandlerBase::KinematicsPropertyHandlerBase;
    // One attribute replaces the previous one.
    int SetProperty(_AX_ATTRIBUTE* pzAttr, _AX_ATTRIBUTE* pzOne) const
    {
        // The parameter's own address serves as a list of one. It is never null, so a null pzOne
        // passes the array check and is refused when the entry is converted.
        return WriteList<_AX_ATTRIBUTE*>(pzAttr, GetKey(), &pzOne, 1);
    }
    int SetProperty(_AX_ATTRIBUTE* pzAttr, _AX_ATTRIBUTE* const* apzElem, int nElem) const
    {
        return WriteList<_AX_ATTRIBUTE*>(pzAttr, GetKey(), apzElem, nElem);
    }
    int GetProperty(_AX_ATTRIBUTE* pzAttr, _AX_ATTRIBUTE** pVal, int* pbOK) const
    {
        return ReadOneAttribute(pzAttr, GetKey(), pVal, pbOK);
    }
    // Also reads what the single form wrote, as a list with count 1. After a write of three
    // handles this form gives 3, while the form above reports not found.
    int GetProperty(_AX_ATTRIBUTE* pzAttr, _AX_ATTRIBUTE*** paVal, int* piElemNum, int* pbOK) const
    {
        return ReadList<_AX_ATTRIBUTE*>(pzAttr, GetKey(), paVal, piElemNum, pbOK);
    }
    int RemoveProperty(_AX_ATTRIBUTE* pzAttr) const { return Remove(pzAttr, GetKey()); }
};

// Lists of model elements or of occurrences.
template <class T>
class KinematicsListHandler : public KinematicsPropertyHandlerBase {
public:
    using KinematicsPropertyHandlerBase::KinematicsPropertyHandlerBase;
    // T is itself a pointer type, so apzElem is an array of pointers that is only read; the list
    // is replaced as a whole and not extended.
    int SetProperty(_AX_ATTRIBUTE* pzAttr, T const* apzElem, int nElem) const
    {
        return WriteList<T>(pzAttr, GetKey(), apzElem, nElem);
    }
    // The array is new and the caller's, the objects its entries point to are not. Entries that
    // are not of type T are null.
    int GetProperty(_AX_ATTRIBUTE* pzAttr, T** paVal, int* piElemNum, int* pbOK) const
    {
        return ReadList<T>(pzAttr, GetKey(), paVal, piElemNum, pbOK);
    }
    int RemoveProperty(_AX_ATTRIBUTE* pzAttr) const { return Remove(pzAttr, GetKey()); }
};

// Binds the shared list code to the element type; the inherited constructor still takes the
// element and property names that form the log names and the key.
template <>
class PropertyHandler<mox::KxmElement*> : public KinematicsListHandler<mox::KxmElement*> {
public:
    using KinematicsListHandler<mox::KxmElement*>::KinematicsListHandler;
};

// Differs from the element handler only through KinematicsListEntry, which narrows each stored
// element to an occurrence when the list is read.
template <>
class PropertyHandler<mox::KxmOccurrence*> : public KinematicsListHandler<mox::KxmOccurrence*> {
public:
    using KinematicsListHandler<mox::KxmOccurrence*>::KinematicsListHandler;
};

// One handler stores points as well as directions: the type code in zVal decides which, and the
// key is the same for both.
template <>
class PropertyHandler<FloatingPoint3> : public KinematicsPropertyHandlerBase {
public:
    using KinematicsPropertyHandlerBase::KinematicsPropertyHandlerBase;
    int SetProperty(_AX_ATTRIBUTE* pzAttr, FloatingPoint3 zVal) const
    {
        return WritePoint3(pzAttr, GetKey(), zVal.adValue, zVal.uType);
    }
    // Fills the array behind zVal.adValue; zVal itself is a copy, so nothing else in it can carry
    // a result back.
    int GetProperty(_AX_ATTRIBUTE* pzAttr, FloatingPoint3 zVal, int* pbOK) const
    {
        return ReadPoint3(pzAttr, GetKey(), zVal, pbOK);
    }
    int RemoveProperty(_AX_ATTRIBUTE* pzAttr) const { return Remove(pzAttr, GetKey()); }
};

// Actuations exist per axis only, so there is no plain form. An axis value outside the enumeration
// gives an empty suffix and works on the bare key "$" plus the property name.
template <>
class PropertyHandler<KelKinematicsActuation> : public KinematicsPropertyHandlerBase {
public:
    using KinematicsPropertyHandlerBase::KinematicsPropertyHandlerBase;
    int SetEnumProperty(_AX_ATTRIBUTE* pzAttr, KelKinematicsAxis eAxis, KelKinematicsActuation eVal) const
    {
        // Reaches the integer branch of WriteNumber, so the enumerator's number is what is stored;
        // changing those numbers would change the meaning of stored data.
        return WriteNumber(pzAttr, GetKey(st_KinematicsSuffix(eAxis)), eVal);
    }
    int GetEnumProperty(_AX_ATTRIBUTE* pzAttr, KelKinematicsAxis eAxis, KelKinematicsActuation* pVal,
                        int* pbOK) const
    {
        return ReadNumber(pzAttr, GetKey(st_KinematicsSuffix(eAxis)), pVal, pbOK);
    }
    int RemoveProperty(_AX_ATTRIBUTE* pzAttr, KelKinematicsAxis eAxis) const
    {
        return Remove(pzAttr, GetKey(st_KinematicsSuffix(eAxis)));
    }
};

// One joint type per attribute, so the key has no suffix. The value is kept as its number and is
// not checked against the named types in either direction.
template <>
class PropertyHandler<KelKinematicsJointType> : public KinematicsPropertyHandlerBase {
public:
    using KinematicsPropertyHandlerBase::KinematicsPropertyHandlerBase;
    int SetEnumProperty(_AX_ATTRIBUTE* pzAttr, KelKinematicsJointType eVal) const
    {
        return WriteNumber(pzAttr, GetKey(), eVal);
    }
    // When no type is stored, *pVal keeps the caller's value and *pbOK is 0, so a caller can
    // preset a default.
    int GetEnumProperty(_AX_ATTRIBUTE* pzAttr, KelKinematicsJointType* pVal, int* pbOK) const
    {
        return ReadNumber(pzAttr, GetKey(), pVal, pbOK);
    }
    int RemoveProperty(_AX_ATTRIBUTE* pzAttr) const { return Remove(pzAttr, GetKey()); }
};

} // namespace vuq

#endif
