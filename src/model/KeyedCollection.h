#pragma once

#include <QString>
#include <limits>
#include <memory>

#include "model/KeyedList.h"
#include "model/ModelError.h"

class mProj;

// The shared design of a project's keyed collections of model objects (documents,
// owners, parcels, land uses, adjacent parcels):
// - Add without an argument, or with an object handed in (a pasted one), gives a fresh
//   key: the prefix and the key counter formatted "00000" (D_00001, P_00017); the
//   counter is 32-bit, so after P_99999 come P_100000 and on. A key text is used
//   unchanged and leaves the counter alone. The element's key member is set to the key.
// - The counter never goes down except through Clear, so removed keys are not reused.
// - Item with a position (1 to Count) or a key; nothing (null) when absent, never fails.
// - Remove of a key or position that is not there fails or is ignored, as the
//   collection says (OnMissing).
// - The further steps of Add (linking to the project that owns the collection, skeletons)
//   and of Remove (clearing the link) are the hooks added() and removed().
//
// T is the element class, KeyMember its key member (&mPolygon::Pol_ID).
template <class T, QString T::*KeyMember>
class KeyedCollection {
public:
    using Element = std::shared_ptr<T>;
    using const_iterator = typename KeyedList<Element>::const_iterator;

    KeyedCollection(const KeyedCollection&) = delete;
    KeyedCollection& operator=(const KeyedCollection&) = delete;

    Element Add() { return store(std::make_shared<T>(), QString()); }
    Element Add(Element element) { return store(element ? std::move(element) : std::make_shared<T>(), QString()); }
    Element Add(const QString& key) { return store(std::make_shared<T>(), key); }

    Element Item(int position) const { return m_items.Item(position); }
    Element Item(const QString& key) const { return m_items.Item(key); }
    int indexOf(const QString& key) const { return m_items.indexOf(key); }
    int Count() const { return m_items.Count(); }

    void Remove(int position) { release(position, QString::number(position)); }
    void Remove(const QString& key) { release(m_items.indexOf(key), key); }

    // Removes every element and restarts the numbering; the elements keep their links.
    void Clear()
    {
        m_items.Clear();
        m_keyCounter = 0;
    }

    qint32 keyCounter() const { return m_keyCounter; }

    // The project that owns the collection; set by the project, a back link.
    mProj* linkProj = nullptr;

    // Enumeration in list order.
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

protected:
    enum class OnMissing { Fail, Ignore };

    KeyedCollection(QString prefix, OnMissing onMissing)
        : m_prefix(std::move(prefix))
        , m_onMissing(onMissing)
    {
    }
    virtual ~KeyedCollection() = default;

    // The further steps of Add, run once the element is in the list under its key.
    virtual void added(T& /*element*/) {}
    // Runs once the element has left the list.
    virtual void removed(T& /*element*/) {}

    // Steps 2 to 7 of Add: an empty key asks for a fresh one.
    Element store(Element element, const QString& key)
    {
        const QString storedKey = key.isEmpty() ? generateKey() : key;
        (*element).*KeyMember = storedKey;
        m_items.Add(storedKey, element);
        added(*element);
        return element;
    }

    // Moves the element whose key member equals key one place towards the front; the
    // first element and an unknown key stay.
    void moveUp(const QString& key)
    {
        for (int position = 2; position <= Count(); ++position) {
            if ((*m_items.Item(position)).*KeyMember == key) {
                m_items.Move(position, position - 1);
                return;
            }
        }
    }

    // Moves the element whose key member equals key one place towards the end; the
    // last element and an unknown key stay.
    void moveDown(const QString& key)
    {
        for (int position = 1; position < Count(); ++position) {
            if ((*m_items.Item(position)).*KeyMember == key) {
                m_items.Move(position, position + 1);
                return;
            }
        }
    }

private:
    QString generateKey()
    {
        if (m_keyCounter == std::numeric_limits<qint32>::max())
            throw ModelError::overflow(QStringLiteral("счётчик ключей %1").arg(m_prefix));
        ++m_keyCounter;
        return m_prefix + QString::number(m_keyCounter).rightJustified(5, QLatin1Char('0'));
    }

    void release(int position, const QString& asked)
    {
        const Element element = m_items.Item(position);
        if (!element) {
            if (m_onMissing == OnMissing::Fail) throw ModelError::notFound(asked);
            return;
        }
        m_items.Remove(position);
        removed(*element);
    }

    QString m_prefix;
    OnMissing m_onMissing;
    qint32 m_keyCounter = 0;
    KeyedList<Element> m_items;
};
