// The page side of app/web/page_phone.hpp; bbPhone is set up by app/web/phone.js.
mergeInto(LibraryManager.library, {
  bb_set_level_in_play: function(inPlay) {
    bbPhone.setLevelInPlay(inPlay !== 0);
  },
});
