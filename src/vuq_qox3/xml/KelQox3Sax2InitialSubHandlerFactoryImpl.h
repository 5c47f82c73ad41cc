// The factory of the initial sub-handler of one parse of the format-3
// reader: a sub-handler of class T made with (argument, reader). The
// argument is kept (counted) while the factory lives.
#ifndef KEL_QOX3_SAX2_INITIAL_SUB_HANDLER_FACTORY_IMPL_H
#define KEL_QOX3_SAX2_INITIAL_SUB_HANDLER_FACTORY_IMPL_H

#include "mox_utility/base/KxuGuard.h"
#include "vuq_qox3/xml/KelXmlReader.h"

namespace mox {

class KelQox3XmlReader;

template <class T, class A>
class KelQox3Sax2InitialSubHandlerFactoryImpl : public KelSax2InitialSubHandlerFactory {
public:
    KelQox3Sax2InitialSubHandlerFactoryImpl(const A& zArgument, KelQox3XmlReader* pzReader)
        : m_zArgument(zArgument), m_pzReader(pzReader)
    {
    }

    KelQox3Sax2SubHandler* CreateInitialSubHandler() override
    {
        return KXU_GUARD("KelQox3Sax2InitialSubHandlerFactoryImpl::CreateInitialSubHandler",
                         [&]() -> KelQox3Sax2SubHandler* { return new T(m_zArgument, m_pzReader); });
    }

private:
    A m_zArgument;
    KelQox3XmlReader* m_pzReader; // not owned
};

} // namespace mox

#endif
