// Private to the record writers: what they read from elements, in one
// place. The kernel's element accessors for display values and topology
// are not there yet, so these read the object model directly with the
// rules the accessors follow (properties "$Layer", "$Display", "$Pick",
// "$LineType", "$LineWidth", "$Symbol", "$Color"; a layer outside 0 to 255
// reads 0; display and pick 1 when absent; colour id -1 without colour).
// When the accessors arrive, these delegate to them.
#ifndef ST_RECORD_ELEMENT_READ_H
#define ST_RECORD_ELEMENT_READ_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vuq {

// The display values of an element, by meaning. iStyle is the line type
// (curves, surfaces, faces) or the symbol (points).
struct KelRecordDisplay {
    int32_t iLayer = 0;
    int32_t iDisplay = 1;
    int32_t iPick = 1;
    int32_t iStyle = 0;
    int32_t iLineWidth = 0;
    int32_t iColorId = -1;
    int32_t iTransparency = 0;
};

enum KelRecordStyleKey : int { ST_STYLE_LINE_TYPE = 0, ST_STYLE_SYMBOL = 1 };

// 0; 1 a handle of no live element; 2 the colour cannot be converted.
int st_ReadRecordDisplay(AX_ELEMENT* pzElement, KelRecordStyleKey eStyle, KelRecordDisplay* pzOut);

// The object behind a handle when it is a T, else null.
template <class T>
mox::KxmSmartPtr<T> st_RecordObject(AX_ELEMENT* pzElement)
{
    mox::KxmSmartPtr<T> pz;
    if (pzElement != nullptr)
        mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(pzElement)).DynamicCast(pz);
    return pz;
}

template <class T>
AX_ELEMENT* st_RecordHandle(const mox::KxmSmartPtr<T>& pz)
{
    return pz.IsNull() ? nullptr : reinterpret_cast<AX_ELEMENT*>(pz.GetObjectHeader());
}

// A list in ring order; false when it cannot be read.
bool st_RecordList(AX_ELEMENT* pzParent, int iListType, std::vector<AX_ELEMENT*>* pvOut);

// The element's id, -1 for a null handle or one without id.
int32_t st_RecordId(AX_ELEMENT* pzElement);

// Properties of an element; the default when absent.
double st_RecordRealProperty(AX_ELEMENT* pzElement, const char* acKey, double dDefault);
// False when absent.
bool st_RecordTextProperty(AX_ELEMENT* pzElement, const char* acKey, std::string* pstrValue);

} // namespace vuq

#endif
