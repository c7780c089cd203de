/*
 * Lends copies of one template, moving each between a list of idle copies and a list of lent ones.
 * New makes a further copy when none is idle, so initialCapacity_ is a head start and not a limit.
 */
#include "framework/pool/ObjectPoolSimple.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace spades {

REGISTER_COMPONENT(ObjectPoolSimple);

void ObjectPoolSimple::Load(const Fields& fields) {
    fields.Read("template", template_);
    fields.Read("initialCapacity", initialCapacity_);
}

void ObjectPoolSimple::Initialize() {
    for (int i = 0; i < initialCapacity_; ++i) AddCopy();
}

void ObjectPoolSimple::AddCopy() {
    if (template_.empty()) return;
    const Handle<Node> copy = Instantiate(template_, GetNode());
    // The suffix is the number of copies held before this one: with two idle and one lent, the
    // next ends in "_3".
    copy->SetName(Format("{0}_{1}", copy->Name(), avaiable_.size() + used_.size()));
    copy->SetActive(false);
    avaiable_.push_back(copy);
}

Handle<Node> ObjectPoolSimple::New() {
    if (avaiable_.empty()) AddCopy();
    // Without a template AddCopy adds nothing, hence the second check.
    if (avaiable_.empty()) return nullptr;
    const Handle<Node> copy = used_.emplace_back(avaiable_.back());
    avaiable_.pop_back();
    copy->SetActive(true);
    return copy;
}

void ObjectPoolSimple::Return(NodeRef copy) {
    copy->SetActive(false);
    // The borrower may have moved the copy below another node.
    copy->SetParent(GetNode());
    // One that is returned twice must not be handed out twice.
    const Handle<Node> node = copy;
    std::erase(used_, node);
    std::erase(avaiable_, node);
    avaiable_.push_back(node);
}

void ObjectPoolSimple::Clear() {
    for (auto* copies : {&avaiable_, &used_}) {
        // The member is emptied before its copies are destroyed, so the loop walks a list of its
        // own.
        for (const Handle<Node>& copy : std::exchange(*copies, {})) {
            if (copy) copy->Destroy();
        }
    }
}

}  // namespace spades
