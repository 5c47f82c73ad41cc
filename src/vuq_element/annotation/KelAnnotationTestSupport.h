// Test support of the annotation functions: annotations of any kind in a
// body of the PMI fixture, raw property access and block release.
#ifndef KEL_ANNOTATION_TEST_SUPPORT_H
#define KEL_ANNOTATION_TEST_SUPPORT_H

#include "vuq_element/annotation/KelAnnotation.h"
#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmCompRep.h"
#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace anntest {

// The comp rep written as a format-3 comp-rep document (3.2) and read into
// another comp rep of another session: the number of errors the reading
// logged, -1 without a scratch directory.
inline int CopyRepThroughQox3(const mox::KxmSmartPtr<mox::KxmCompRep>& pzFrom,
                              const mox::KxmModelSessionPtr& pzSession,
                              const mox::KxmSmartPtr<mox::KxmCompRep>& pzTo, const char* acFile)
{
    QrvTestDir zDir;
    if (!zDir.Ok())
        return -1;
    vuq::KelQox3XmlWriter zWriter(KutVersionInfo(3, 2, 0, 0));
    zWriter.WriteQox3CompRep(pzFrom, zDir.File(acFile));
    QrvErrorLogScope zLog;
    mox::KelQox3XmlReader zReader;
    zReader.ReadQox3CompRep(pzSession, pzTo, zDir.File(acFile));
    return static_cast<int>(zLog.Count());
}

// Frees a block handed out by an annotation getter and gives its content.
inline std::string TakeText(char*& pc)
{
    std::string str = pc != nullptr ? pc : "";
    void* pv = pc;
    ax_free(&pv);
    pc = nullptr;
    return str;
}

template <class T>
std::vector<T> TakeArray(T*& p, int32_t n)
{
    std::vector<T> v;
    if (p != nullptr && n > 0)
        v.assign(p, p + n);
    void* pv = p;
    ax_free(&pv);
    p = nullptr;
    return v;
}

class AnnotationFixture : public pmitest::PmiFixture {
protected:
    // A new attribute of the annotation type in body A; with a kind when
    // iKind is not 0.
    _AX_ATTRIBUTE* NewAnnotation(int32_t iKind)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(++m_iId, KEL_AN_ATTRIBUTE_TYPE, BodyA(), &pz));
        if (iKind != 0)
            vuq::KelElementCast::GetQox3Attribute(pz)->SetIntegerProperty("$ann/typeof", iKind);
        return reinterpret_cast<_AX_ATTRIBUTE*>(pz);
    }
    static mox::KxmSmartPtr<mox::KxmAttribute> Attr(_AX_ATTRIBUTE* pzAn)
    {
        return vuq::KelElementCast::GetQox3Attribute(reinterpret_cast<AX_ELEMENT*>(pzAn));
    }
    static bool HasKey(_AX_ATTRIBUTE* pzAn, const std::string& strKey)
    {
        return Attr(pzAn)->OnGetPropertyTypeForVuqInternalUse(strKey.c_str()) != mox::KXM_PROPTYPE_UNKNOWN;
    }
    static int32_t IntAt(_AX_ATTRIBUTE* pzAn, const std::string& strKey, int32_t iAbsent = -12345)
    {
        int32_t i = iAbsent;
        Attr(pzAn)->GetIntegerProperty(strKey.c_str(), &i);
        return i;
    }
    // The annotations related under the key, in stored order.
    static std::vector<_AX_ATTRIBUTE*> RelatedUnder(_AX_ATTRIBUTE* pzAn, const std::string& strKey)
    {
        std::vector<_AX_ATTRIBUTE*> v;
        std::vector<mox::KxmSmartPtr<mox::KxmElement>> vpz;
        Attr(pzAn)->GetElementPropertyAsElement(strKey.c_str(), nullptr, &vpz);
        for (const auto& pz : vpz) {
            mox::KxmSmartPtr<mox::KxmAttribute> pzAttr;
            v.push_back(pz.DynamicCast(pzAttr)
                            ? reinterpret_cast<_AX_ATTRIBUTE*>(vuq::KelElementCast::GetQox2Attribute(pzAttr))
                            : nullptr);
        }
        return v;
    }

    int m_iId = 500;
};

} // namespace anntest

#endif
