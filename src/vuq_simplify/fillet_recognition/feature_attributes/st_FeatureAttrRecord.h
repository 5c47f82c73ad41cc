// Shared steps of the feature attributes: the text of their data records,
// a new attribute under the body of its elements, and arrays handed out.
// Integers are written "%5ld", reals "%25.16E", always in the "C" numeric
// locale; reading counts the conversions and checks the range, so a record
// damaged in a file is refused rather than read as garbage.
#ifndef ST_FEATURE_ATTR_RECORD_H
#define ST_FEATURE_ATTR_RECORD_H

#include "hdr/ax_ElementRecord.h"

#include <string>
#include <vector>

namespace sprec {

// One entry of integers or reals; false when a value does not fit the
// field (an integer outside the 32-bit range, a real too long).
bool FormatIntegers(const std::vector<long>& viValue, std::string* pstr);
bool FormatReals(const std::vector<double>& vdValue, std::string* pstr);

// Exactly n values from the text, else false. Integers must lie in the
// 32-bit range.
bool ParseIntegers(const char* acText, int n, long* aiValue);
bool ParseReals(const char* acText, int n, double* adValue);

// Entry iIndex of the attribute parsed; false when it is missing or does not
// hold the values.
bool ReadIntegers(AX_ELEMENT* pzAttr, int iIndex, int n, long* aiValue);
bool ReadReals(AX_ELEMENT* pzAttr, int iIndex, int n, double* adValue);

// The attribute's type; false when it cannot be read.
bool GetType(AX_ELEMENT* pzAttr, int* piType);

// The related elements in use order; false when they cannot be listed.
bool GetElements(AX_ELEMENT* pzAttr, std::vector<AX_ELEMENT*>* pvpz);

// The element's type code; false when it cannot be read.
bool GetElementType(AX_ELEMENT* pzElement, int* piType);

// An ax_calloc copy of the handles (null for none) for the caller to free;
// false when it cannot be allocated.
bool HandOut(const std::vector<AX_ELEMENT*>& vpz, AX_ELEMENT*** papz);

// Deletes a new attribute unless released: a create that fails part-way
// leaves nothing behind.
class st_NewAttr {
public:
    st_NewAttr() = default;
    st_NewAttr(const st_NewAttr&) = delete;
    st_NewAttr& operator=(const st_NewAttr&) = delete;
    ~st_NewAttr();
    AX_ELEMENT** Out() { return &m_pz; }
    AX_ELEMENT* Get() const { return m_pz; }
    AX_ELEMENT* Release();

private:
    AX_ELEMENT* m_pz = nullptr;
};

// Deletes every attribute it holds unless released.
class st_NewAttrs {
public:
    st_NewAttrs() = default;
    st_NewAttrs(const st_NewAttrs&) = delete;
    st_NewAttrs& operator=(const st_NewAttrs&) = delete;
    ~st_NewAttrs();
    void Add(AX_ELEMENT* pz) { m_vpz.push_back(pz); }
    const std::vector<AX_ELEMENT*>& Get() const { return m_vpz; }
    void Release() { m_vpz.clear(); }

private:
    std::vector<AX_ELEMENT*> m_vpz;
};

// Attribute creation steps that failed.
enum class st_CreateStep { None, Body, NoBody, MaxId, Create, Attach };

// A new attribute of the type under the body, id one above the body's
// largest, with the elements attached in order.
st_CreateStep CreateUnderBody(_AX_BODY* pzBody, int iAttrType, const std::vector<AX_ELEMENT*>& vpzElement,
                              st_NewAttr* pzAttr);

// The body common to the elements: Body when the query fails, NoBody when
// they share none.
st_CreateStep CommonBody(const std::vector<AX_ELEMENT*>& vpzElement, _AX_BODY** ppzBody);
// The body of one element, the same way.
st_CreateStep ElementBody(AX_ELEMENT* pzElement, _AX_BODY** ppzBody);

// A new attribute of the type under the element's body, id one above the
// body's largest; not attached.
st_CreateStep NewUnderElementBody(AX_ELEMENT* pzElement, int iAttrType, st_NewAttr* pzAttr);

// The element's related attributes of the type in use order; false when
// they cannot be listed.
bool GetRelated(AX_ELEMENT* pzElement, int iAttrType, std::vector<AX_ELEMENT*>* pvpz);

} // namespace sprec

#endif
