#pragma once
// A persistent value with a change event. Unloaded until the first read; writing neither saves
// nor marks the value loaded, so a write before any read is replaced by the stored value.
#include <string>
#include <utility>

#include "engine/events/owned_event.hpp"
#include "engine/storage/prefs.hpp"

template <class T>
class DataValueSavable {
  public:
    virtual ~DataValueSavable() = default;

    engine::OwnedEvent<DataValueSavable, T> OnChangeValue;

    T Value() {
        if (!_isLoaded)
            Load();
        return _value;
    }
    void SetValue(T value) {
        _value = std::move(value);
        OnChangeValue.Raise(_value);
    }

    virtual void Save() {}
    virtual bool HasSaving() { return false; }

    const std::string SaveKey;

  protected:
    explicit DataValueSavable(std::string saveKey) : SaveKey(std::move(saveKey)) {}
    virtual void Load() { _isLoaded = true; }
    std::string StoreKey() const { return "DataValue " + SaveKey; }

    T _value{};
    bool _isLoaded = false;
};

// A value kept in the prefs store under its key, through the store's getter and setter for T; a
// missing key reads as T{}.
template <class T, auto Get, auto Set>
class PrefsDataValueSavable : public DataValueSavable<T> {
  public:
    explicit PrefsDataValueSavable(std::string saveKey) : DataValueSavable<T>(std::move(saveKey)) {}
    void Save() override { Set(this->StoreKey(), this->_value); }
    bool HasSaving() override { return engine::Prefs::HasKey(this->StoreKey()); }

  protected:
    void Load() override {
        DataValueSavable<T>::Load();
        this->_value = Get(this->StoreKey(), T{});
    }
};

class IntDataValueSavable
    : public PrefsDataValueSavable<int, &engine::Prefs::GetInt, &engine::Prefs::SetInt> {
  public:
    using PrefsDataValueSavable::PrefsDataValueSavable;
};

class FloatDataValueSavable
    : public PrefsDataValueSavable<float, &engine::Prefs::GetFloat, &engine::Prefs::SetFloat> {
  public:
    using PrefsDataValueSavable::PrefsDataValueSavable;
};

class StringDataValueSavable : public PrefsDataValueSavable<std::string, &engine::Prefs::GetString,
                                                            &engine::Prefs::SetString> {
  public:
    using PrefsDataValueSavable::PrefsDataValueSavable;
};
