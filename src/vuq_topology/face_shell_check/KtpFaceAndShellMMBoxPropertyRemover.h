// Scope guard of the min-max box properties that face and shell checks keep
// on a body's faces and shells: when the guard ends, those of every face and
// every shell of its body are removed, so that boxes made for one operation
// do not outlive it.
#ifndef KTP_FACE_AND_SHELL_MM_BOX_PROPERTY_REMOVER_H
#define KTP_FACE_AND_SHELL_MM_BOX_PROPERTY_REMOVER_H

#include "hdr/ax_ElementRecord.h"

#include "mox_utility/base/KxuNonCopyable.h"

class KtpFaceAndShellMMBoxPropertyRemover : public KxuNonCopyable {
public:
    // pzBody may be null: nothing to remove until a body is set.
    explicit KtpFaceAndShellMMBoxPropertyRemover(AX_ELEMENT* pzBody = nullptr) : m_pzBody(pzBody) {}
    // Never throws: a failed removal is reported and the stack cleared.
    ~KtpFaceAndShellMMBoxPropertyRemover() override;

    void SetBody(AX_ELEMENT* pzBody) { m_pzBody = pzBody; }
    AX_ELEMENT* GetBody() const { return m_pzBody; }

private:
    AX_ELEMENT* m_pzBody;
};

#endif
