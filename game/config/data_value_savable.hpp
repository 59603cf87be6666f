#pragma once
// A persistent value with a change event. Unloaded until the first read; writing neither saves
// nor marks the value loaded, so a write before any read is replaced by the stored value.
#include <string>
#include <utility>

#include "engine/events/event.hpp"
#include "engine/storage/prefs.hpp"

template <class T>
class DataValueSavable {
  public:
    virtual ~DataValueSavable() = default;

    engine::Event<T> OnChangeValue;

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

class IntDataValueSavable : public DataValueSavable<int> {
  public:
    explicit IntDataValueSavable(std::string saveKey) : DataValueSavable(std::move(saveKey)) {}
    void Save() override { engine::Prefs::SetInt(StoreKey(), _value); }
    bool HasSaving() override { return engine::Prefs::HasKey(StoreKey()); }

  protected:
    void Load() override {
        DataValueSavable::Load();
        _value = engine::Prefs::GetInt(StoreKey(), 0);
    }
};

class FloatDataValueSavable : public DataValueSavable<float> {
  public:
    explicit FloatDataValueSavable(std::string saveKey) : DataValueSavable(std::move(saveKey)) {}
    void Save() override { engine::Prefs::SetFloat(StoreKey(), _value); }
    bool HasSaving() override { return engine::Prefs::HasKey(StoreKey()); }

  protected:
    void Load() override {
        DataValueSavable::Load();
        _value = engine::Prefs::GetFloat(StoreKey(), 0.0f);
    }
};

class StringDataValueSavable : public DataValueSavable<std::string> {
  public:
    explicit StringDataValueSavable(std::string saveKey) : DataValueSavable(std::move(saveKey)) {}
    void Save() override { engine::Prefs::SetString(StoreKey(), _value); }
    bool HasSaving() override { return engine::Prefs::HasKey(StoreKey()); }

  protected:
    void Load() override {
        DataValueSavable::Load();
        _value = engine::Prefs::GetString(StoreKey(), "");
    }
};
