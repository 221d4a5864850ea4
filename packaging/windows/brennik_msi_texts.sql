UPDATE `LaunchCondition` SET `Description` = 'より新しいバージョンの Brennik がインストールされているため、このバージョンはインストールできません。' WHERE `Condition` = 'NOT WIX_DOWNGRADE_DETECTED'
UPDATE `Shortcut` SET `Description` = 'よく使うファイルやプログラムをボタン一つで開くショートカットパネル' WHERE `Shortcut` = 'StartMenuShortcut'
