// Test support: a plug-in that hands every back-net call (an element joining
// or leaving a representation's back net) to Add as "+kind" or "-kind".
#ifndef KXM_BACK_NET_PLUGIN_TEST_SUPPORT_H
#define KXM_BACK_NET_PLUGIN_TEST_SUPPORT_H

#include "mox_model/scope/KxmObjectPlugin.h"

namespace mox {

// Covers seven kinds of element with two calls each, fourteen labels in all. A derived class has
// to supply only Add; a further kind would need its own pair here to be seen by the tests.
class KxmBackNetCallPlugin : public KxmObjectPlugin {
public:
    void OnPostAttachVolumeToCompRep(const ElementPtr& p) override { Add("+volume", p); }
    void OnPreDetachVolumeFromCompRep(const ElementPtr& p) override { Add("-volume", p); }
    void OnPostAttachShellToCompRep(const ElementPtr& p) override { Add("+shell", p); }
    void OnPreDetachShellFromCompRep(const ElementPtr& p) override { Add("-shell", p); }
    void OnPostAttachFaceToCompRep(const ElementPtr& p) override { Add("+face", p); }
    void OnPreDetachFaceFromCompRep(const ElementPtr& p) override { Add("-face", p); }
    // KxmBrepTSurface itself makes this call after loading an archive that carries the back net.
    void OnPostAttachTSurfaceToCompRep(const ElementPtr& p) override { Add("+tsurface", p); }
    void OnPreDetachTSurfaceFromCompRep(const ElementPtr& p) override { Add("-tsurface", p); }
    void OnPostAttachLoopToCompRep(const ElementPtr& p) override { Add("+loop", p); }
    void OnPreDetachLoopFromCompRep(const ElementPtr& p) override { Add("-loop", p); }
    void OnPostAttachEdgeToCompRep(const ElementPtr& p) override { Add("+edge", p); }
    void OnPreDetachEdgeFromCompRep(const ElementPtr& p) override { Add("-edge", p); }
    void OnPostAttachVertexToCompRep(const ElementPtr& p) override { Add("+vertex", p); }
    void OnPreDetachVertexFromCompRep(const ElementPtr& p) override { Add("-vertex", p); }

    // The overrides above pass string literals, so acWhat may be stored as it is. Storing a copy
    // of p would hold a reference and could keep the element from being destroyed.
    virtual void Add(const char* acWhat, const ElementPtr& p) = 0;
};

} // namespace mox

#endif
