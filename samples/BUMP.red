1
component	BUMP	BUMP.tbk	BUMP.tbk		S	TmFtZQ==	QnVtcCBvZiB0aGUgc2FtcGxl
