# Window sources of wortello_ui.
target_sources(wortello_ui PRIVATE
)
